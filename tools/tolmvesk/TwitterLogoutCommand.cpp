#include "tolmvesk/TwitterLogoutCommand.h"

#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/TwitterCommandContext.h"
#include "tolmvesk/Usage.h"
#include "twitter/TwitterClient.h"

namespace tolmvesk
{
int runTwitterLogoutCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto arguments = commandArguments;
    OptionReader options (arguments);
    TwitterCommandContext context;
    context.takeOptions (options);
    options.finish (0, "twitter logout takes no file or number");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    if (const auto status = context.open (err); status != ExitStatus::success)
        return status;

    twitter::TwitterClient::getInstance()->clearAccessToken();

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
