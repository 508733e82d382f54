#include "tolmvesk/TwitterCommandContext.h"

#include "app/LocalSocketInstanceHandOver.h"
#include "app/OwnerOnlyFileWriter.h"
#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "app/TwitterServicePreferences.h"
#include "app/VirtualTwitterSession.h"
#include "base/TerminalText.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/TwitterStores.h"
#include "tolmvesk/TwitterTaskRunner.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterResultText.h"
#include "twitter/TwitterTaskBase.h"
#include "twitter/TwitterTaskProcessor.h"

namespace tolmvesk
{
namespace
{
using xTV200_preferences::PreferencesData;

/** Writes the secret files; it outlives the client, which keeps a reference. */
application::OwnerOnlyFileWriter& getSecretWriter()
{
    static application::OwnerOnlyFileWriter writer;
    return writer;
}

void takeUrl (OptionReader& options, const char* name, std::optional<juce::String>& value)
{
    value = options.takeValue (name);

    if (value.has_value() && ! (value->startsWith ("http://") || value->startsWith ("https://")))
        options.fail (juce::String (name) + " needs an http:// or https:// URL");
}
} // namespace

TwitterCommandContext::TwitterCommandContext() = default;
TwitterCommandContext::~TwitterCommandContext() = default;

void TwitterCommandContext::takeOptions (OptionReader& options)
{
    takeUrl (options, "--api", apiBaseUrl);
    takeUrl (options, "--web", webBaseUrl);
    caFile = options.takeValue ("--ca-file");

    if (const auto name = options.takeValue ("--dialect"))
    {
        twitter::TwitterDialect chosen;

        if (twitter::TwitterServiceSettings::parseDialectName (*name, chosen))
            dialect = chosen;
        else
            options.fail ("--dialect is v2 or v1.1");
    }

    consumerKey = options.takeValue ("--consumer-key");
    consumerSecret = options.takeValue ("--consumer-secret");

    if (consumerKey.has_value() != consumerSecret.has_value() ||
        (consumerKey.has_value() && (consumerKey->isEmpty() || consumerSecret->isEmpty())))
        options.fail ("--consumer-key and --consumer-secret are given together, neither empty");

    virtualTwitter = options.takeFlag (application::VirtualTwitterSession::optionName);

    if (virtualTwitter && (apiBaseUrl || webBaseUrl || caFile || consumerKey))
        options.fail ("--virtual-twitter takes no --api, --web, --ca-file or consumer keys");
}

void TwitterCommandContext::refuseVirtualTwitter (OptionReader& options, const juce::String& command) const
{
    if (virtualTwitter)
        options.fail (command + " changes your own account and takes no --virtual-twitter"
                                " (the emulated account is authorized at every start)");
}

juce::File TwitterCommandContext::getDataFolder() const
{
    const auto folder = PreferencesData::getPreferencesFolder();
    return virtualTwitter ? application::VirtualTwitterSession::getDataFolder (folder) : folder;
}

int TwitterCommandContext::open (std::ostream& err, StoreUse use)
{
    if (use == StoreUse::writes && application::LocalSocketInstanceHandOver::isHeldElsewhere (
                                       application::LocalSocketInstanceHandOver::getDefaultFolder()))
    {
        err << "error: the librarian is running; it writes the tweet log and the new-tweet counts back when"
               " it quits, which would undo this command. Close it and try again."
            << std::endl;
        return ExitStatus::fileError;
    }

    // The tool reports a failed task itself, on the standard error.
    twitter::TwitterTaskProcessor::getInstance()->setWritesFailures (false);

    if (virtualTwitter)
        return openVirtual (err);

    auto& preferences = getPreferences();
    const auto folder = PreferencesData::getPreferencesFolder();
    auto settings = xTV200_preferences::TwitterServicePreferences::read (preferences, folder);

    if (hasServiceOptions())
    {
        applyOptions (settings);

        if (! xTV200_preferences::TwitterServicePreferences::store (preferences, folder, settings,
                                                                    getSecretWriter()) ||
            ! preferences.save())
        {
            err << "error: the Twitter settings could not be stored ("
                << folder.getFullPathName().toStdString() << ")" << std::endl;
            return ExitStatus::fileError;
        }
    }

    twitter::TwitterClient::getInstance()->initialize (folder, getSecretWriter());
    connection = std::make_unique<twitter::TwitterConnection> (settings);
    return ExitStatus::success;
}

int TwitterCommandContext::openVirtual (std::ostream& err)
{
    const auto folder = PreferencesData::getPreferencesFolder();

    // Of the user's settings only the dialect is taken; the secret files stay unread.
    auto chosenDialect = twitter::TwitterDialect::v2;
    twitter::TwitterServiceSettings::parseDialectName (
        getPreferences().getString (xTV200_preferences::PreferenceKeys::TwitterDialect), chosenDialect);
    chosenDialect = dialect.value_or (chosenDialect);

    session = std::make_unique<application::VirtualTwitterSession> (folder);
    std::string error;

    if (! session->start (chosenDialect, error))
    {
        err << "error: the emulated Twitter service could not start: " << error << std::endl;
        return ExitStatus::communicationError;
    }

    twitter::TwitterClient::getInstance()->initialize (session->getDataFolder(), getSecretWriter());
    connection = std::make_unique<twitter::TwitterConnection> (session->getSettings());
    connection->setUserId (session->getUserId().toStdString());
    return ExitStatus::success;
}

std::unique_ptr<TwitterStores> TwitterCommandContext::openStores()
{
    const auto maxLogSize = getPreferences().getInt (xTV200_preferences::PreferenceKeys::TwitterMaxLogSize,
                                                     xTV200_twitter::TweetStocker::defaultMaxLogSize);
    return std::make_unique<TwitterStores> (getDataFolder(), maxLogSize);
}

juce::String TwitterCommandContext::getAccountUserId()
{
    if (session != nullptr)
        return session->getUserId();

    return getPreferences().getString (xTV200_preferences::PreferenceKeys::TwitterUserID);
}

juce::String TwitterCommandContext::getAccountScreenName()
{
    if (session != nullptr)
        return session->getScreenName();

    return getPreferences().getString (xTV200_preferences::PreferenceKeys::TwitterUserName);
}

PreferencesData& TwitterCommandContext::getPreferences()
{
    return *PreferencesData::getInstance();
}

bool TwitterCommandContext::run (twitter::TwitterTaskBase& task)
{
    const auto result = TwitterTaskRunner::run (task);
    // The tool reports failures itself; the processor need not hear of this one.
    twitter::TwitterTaskProcessor::getInstance()->removeTask (task);
    return result == 0;
}

int TwitterCommandContext::reportFailure (int resultCode, int errorCode, const juce::String& message,
                                          std::ostream& err)
{
    err << "error: " << resultCode << ' ' << twitter::getResultText (resultCode).toStdString() << '\n';

    if (message.isNotEmpty())
        err << '(' << errorCode << ") " << TerminalText::toLine (message) << '\n';

    err.flush();
    return ExitStatus::twitterTaskFailed;
}

int TwitterCommandContext::reportFailure (const twitter::TwitterTaskBase& task, std::ostream& err)
{
    return reportFailure (task.result, task.errorCode, task.errorMessage, err);
}

bool TwitterCommandContext::hasServiceOptions() const
{
    return apiBaseUrl || webBaseUrl || caFile || consumerKey || dialect;
}

void TwitterCommandContext::applyOptions (twitter::TwitterServiceSettings& settings) const
{
    settings.apiBaseUrl = apiBaseUrl.value_or (settings.apiBaseUrl);
    settings.webBaseUrl = webBaseUrl.value_or (settings.webBaseUrl);
    settings.caFile = caFile.value_or (settings.caFile);
    settings.dialect = dialect.value_or (settings.dialect);
    settings.consumerKey = consumerKey.value_or (settings.consumerKey);
    settings.consumerSecret = consumerSecret.value_or (settings.consumerSecret);
}
} // namespace tolmvesk
