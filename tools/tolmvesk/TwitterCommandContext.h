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

namespace application
{
class VirtualTwitterSession;
}

namespace tolmvesk
{
class OptionReader;
class TwitterStores;

/** What the account commands of "tolmvesk twitter" share: the service
    options, the preferences and the client's token, kept where the librarian
    keeps them (the preferences folder), so that the tool and the librarian
    use one account. Options given on the command line are stored in the
    preferences too, as the librarian's preferences hold them.

    With --virtual-twitter the commands run against the emulated service,
    started in this process, and keep the account, the tweet log and the
    counts in the virtual runs' own data folder; nothing of the user's own
    account or settings is read or stored then, but the dialect.
*/
class TwitterCommandContext final
{
public:
    TwitterCommandContext();
    ~TwitterCommandContext();

    /** Takes --api, --web, --dialect, --ca-file, --consumer-key,
        --consumer-secret and --virtual-twitter, recording a problem in
        options. */
    void takeOptions (OptionReader& options);

    /** For the commands that change the user's own account: records a
        problem in options when --virtual-twitter was given. */
    void refuseVirtualTwitter (OptionReader& options, const juce::String& command) const;

    bool isVirtual() const noexcept { return virtualTwitter; }

    /** What a command does with the tweet log and the new-tweet counts. */
    enum class StoreUse
    {
        readsOrNone,
        writes
    };

    /** Reads the settings, stores the options given (or starts the emulated
        service) and makes the client and the connection ready. On failure
        writes the error to err and returns the exit status;
        ExitStatus::success otherwise.

        A command that writes the stores is refused while the librarian runs:
        it keeps them in memory and writes them back when it quits, which
        would undo the command. */
    int open (std::ostream& err, StoreUse use = StoreUse::readsOrNone);

    /** The folder that takes the preferences folder's place for the
        account's token, tweet log and counts: the preferences folder itself,
        or the virtual runs' folder. Needs no open(). */
    juce::File getDataFolder() const;

    /** The tweet log and the new-tweet counts of the data folder, the log
        trimmed to the preferences' maximum size. */
    std::unique_ptr<TwitterStores> openStores();

    twitter::TwitterConnection& getConnection() { return *connection; }

    /** The account's user id and screen name, as the authorization stored
        them (the emulated musician's with --virtual-twitter). After open(). */
    juce::String getAccountUserId();
    juce::String getAccountScreenName();
    xTV200_preferences::PreferencesData& getPreferences();

    /** Runs the task and waits for it; true when it succeeded. */
    static bool run (twitter::TwitterTaskBase& task);

    /** Writes "error: CODE TEXT" and, when there is one, "(ERRORCODE) MESSAGE"
        on err; returns ExitStatus::twitterTaskFailed. */
    static int reportFailure (int resultCode, int errorCode, const juce::String& message, std::ostream& err);
    static int reportFailure (const twitter::TwitterTaskBase& task, std::ostream& err);

private:
    int openVirtual (std::ostream& err);
    bool hasServiceOptions() const;
    void applyOptions (twitter::TwitterServiceSettings& settings) const;

    std::optional<juce::String> apiBaseUrl, webBaseUrl, caFile, consumerKey, consumerSecret;
    std::optional<twitter::TwitterDialect> dialect;
    bool virtualTwitter = false;
    std::unique_ptr<application::VirtualTwitterSession> session;
    std::unique_ptr<twitter::TwitterConnection> connection;
};
} // namespace tolmvesk
