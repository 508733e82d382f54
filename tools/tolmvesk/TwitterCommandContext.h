#pragma once

#include "twitter/TwitterServiceSettings.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>
#include <ostream>

namespace twitter
{
class TwitterConnection;
class TwitterTaskBase;
} // namespace twitter

namespace xTV200_preferences
{
class PreferencesData;
}

namespace tolmvesk
{
class OptionReader;

/** What the account commands of "tolmvesk twitter" share: the service
    options, the preferences and the client's token, kept where the librarian
    keeps them (the preferences folder), so that the tool and the librarian
    use one account. Options given on the command line are stored in the
    preferences too, as the librarian's preferences hold them.
*/
class TwitterCommandContext final
{
public:
    TwitterCommandContext();
    ~TwitterCommandContext();

    /** Takes --api, --web, --dialect, --ca-file, --consumer-key and
        --consumer-secret, recording a problem in options. */
    void takeOptions (OptionReader& options);

    /** Reads the settings, stores the options given and makes the client
        and the connection ready. On failure writes the error to err and
        returns the exit status; ExitStatus::success otherwise. */
    int open (std::ostream& err);

    twitter::TwitterConnection& getConnection() { return *connection; }
    xTV200_preferences::PreferencesData& getPreferences();

    /** Runs the task and waits for it; true when it succeeded. */
    static bool run (twitter::TwitterTaskBase& task);

    /** Writes "error: CODE TEXT" and, when there is one, "(ERRORCODE) MESSAGE"
        on err; returns ExitStatus::twitterTaskFailed. */
    static int reportFailure (int resultCode, int errorCode, const juce::String& message, std::ostream& err);
    static int reportFailure (const twitter::TwitterTaskBase& task, std::ostream& err);

private:
    bool hasServiceOptions() const;
    void applyOptions (twitter::TwitterServiceSettings& settings) const;

    std::optional<juce::String> apiBaseUrl, webBaseUrl, caFile, consumerKey, consumerSecret;
    std::optional<twitter::TwitterDialect> dialect;
    std::unique_ptr<twitter::TwitterConnection> connection;
};
} // namespace tolmvesk
