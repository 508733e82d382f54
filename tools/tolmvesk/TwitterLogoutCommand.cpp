#include "tolmvesk/TwitterLogoutCommand.h"

#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "file/FileResultCodes.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/TweetStocker.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/ResultMessage.h"
#include "tolmvesk/TwitterCommandContext.h"
#include "tolmvesk/Usage.h"
#include "twitter/TwitterClient.h"

namespace tolmvesk
{
namespace
{
/** The account's tweet log and new-tweet counts go with it, as when the
    librarian disconnects; both files stay, empty. */
bool forgetTweets (const juce::File& preferencesFolder, std::ostream& err)
{
    const auto logFile = xTV200_twitter::TweetStocker::getLogFile (preferencesFolder);
    xTV200_twitter::TweetStocker log (logFile);
    log.clear();

    if (! log.save())
    {
        reportWriteError (err, file::WriteResult::writeData, logFile);
        return false;
    }

    const auto countsFile = xTV200_twitter::NewPresetTweetHolder::getListFile (preferencesFolder);
    xTV200_twitter::NewPresetTweetHolder counts (countsFile);
    counts.clear();

    if (! counts.save (countsFile))
    {
        reportWriteError (err, file::WriteResult::writeData, countsFile);
        return false;
    }

    return true;
}
} // namespace

int runTwitterLogoutCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto arguments = commandArguments;
    OptionReader options (arguments);
    TwitterCommandContext context;
    context.takeOptions (options);
    context.refuseVirtualTwitter (options, "twitter logout");
    options.finish (0, "twitter logout takes no file or number");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    if (const auto status = context.open (err); status != ExitStatus::success)
        return status;

    twitter::TwitterClient::getInstance()->clearAccessToken();

    if (! forgetTweets (xTV200_preferences::PreferencesData::getPreferencesFolder(), err))
        return ExitStatus::fileError;

    namespace keys = xTV200_preferences::PreferenceKeys;
    auto& preferences = context.getPreferences();
    preferences.setString (keys::TwitterUserName, {});
    preferences.setString (keys::TwitterUserID, {});
    preferences.setBool (keys::TwitterEnable, false);

    if (! preferences.save())
    {
        err << "error: the preferences could not be saved ("
            << preferences.getFile().getFullPathName().toStdString() << ")" << std::endl;
        return ExitStatus::fileError;
    }

    out << "Logged out." << std::endl;
    return ExitStatus::success;
}
} // namespace tolmvesk
