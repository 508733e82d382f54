#include "tolmvesk/TwitterAuthorizeCommand.h"

#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "base/TerminalText.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/TwitterCommandContext.h"
#include "tolmvesk/Usage.h"
#include "twitter/TwitterAccountVerifyTask.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterGetAccessTokenTask.h"
#include "twitter/TwitterGetRequestTokenTask.h"
#include "twitter/TwitterResultCode.h"

#include <string>

namespace tolmvesk
{
namespace
{
juce::String readPin (std::istream& in)
{
    std::string line;
    std::getline (in, line);
    return juce::String::fromUTF8 (line.c_str()).trim();
}

/** Keeps the account as the authorization dialog does, for the librarian. */
bool storeAccount (TwitterCommandContext& context, const twitter::TwitterAccountVerifyTask& verify)
{
    namespace keys = xTV200_preferences::PreferenceKeys;
    auto& preferences = context.getPreferences();
    preferences.setString (keys::TwitterUserName, verify.screenName);
    preferences.setString (keys::TwitterUserID, verify.userId);
    preferences.setBool (keys::TwitterEnable, true);
    return preferences.save();
}
} // namespace

int runTwitterAuthorizeCommand (const juce::StringArray& commandArguments, std::istream& in,
                                std::ostream& out, std::ostream& err)
{
    auto arguments = commandArguments;
    OptionReader options (arguments);
    TwitterCommandContext context;
    context.takeOptions (options);
    context.refuseVirtualTwitter (options, "twitter authorize");
    const auto pinOption = options.takeValue ("--pin");
    options.finish (0, "twitter authorize takes no file or number");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    if (const auto status = context.open (err); status != ExitStatus::success)
        return status;

    twitter::TwitterGetRequestTokenTask requestToken (context.getConnection());

    if (! TwitterCommandContext::run (requestToken))
        return TwitterCommandContext::reportFailure (requestToken, err);

    out << TerminalText::toLine (requestToken.authorizeUrl) << std::endl;

    twitter::TwitterGetAccessTokenTask accessToken (context.getConnection());
    accessToken.pin = pinOption.has_value() ? pinOption->trim() : readPin (in);

    if (! TwitterCommandContext::run (accessToken))
        return TwitterCommandContext::reportFailure (accessToken, err);

    if (! twitter::TwitterClient::getInstance()->setAccessToken (accessToken.tokenKey,
                                                                 accessToken.tokenSecret))
        return TwitterCommandContext::reportFailure (twitter::TwitterResultFailedToWriteTokenFile, 0, {},
                                                     err);

    twitter::TwitterAccountVerifyTask verify (context.getConnection());

    if (! TwitterCommandContext::run (verify))
        return TwitterCommandContext::reportFailure (verify, err);

    if (! storeAccount (context, verify))
    {
        err << "error: the preferences could not be saved ("
            << context.getPreferences().getFile().getFullPathName().toStdString() << ")" << std::endl;
        return ExitStatus::fileError;
    }

    out << "Authorized as @" << TerminalText::toLine (verify.screenName) << std::endl;
    return ExitStatus::success;
}
} // namespace tolmvesk
