#pragma once

#include "twitter/emulator/TwitterEmulatorOptions.h"
#include "twitter/TwitterServiceSettings.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <string>

namespace twitter
{
class TwitterEmulator;
}

namespace application
{
/** A run against the emulated Twitter service instead of the user's own
    account: starts the service in this process (127.0.0.1, a port the system
    picks), authorizes its musician at once, and keeps everything of the
    account in a data folder of its own.

    The data folder ("VirtualTwitter" in the preferences folder) takes the
    preferences folder's place for everything Twitter: it holds the token
    files, and its "Twitter" sub-folder the tweet log and the new-tweet
    counts. So the user's own token files, tweet log and counts are never
    read or written by a virtual run; a client initialized with the data
    folder finds the emulated account's token there. The folder outlives the
    run, so that one command can search and a later one list what it logged,
    but starting a session empties its log and counts: every emulated service
    starts anew, with new tokens and new tweet ids, and what an earlier one
    held is gone.

    Message thread; the service answers on threads of its own until the
    session is deleted.
*/
class VirtualTwitterSession final
{
public:
    static constexpr const char* folderName = "VirtualTwitter";

    /** The option that asks for a virtual run, in the librarian and the tool. */
    static constexpr const char* optionName = "--virtual-twitter";

    /** faults: what the emulated service should get wrong (none by default). */
    explicit VirtualTwitterSession (const juce::File& preferencesFolder,
                                    const twitter::TwitterEmulatorFaults& faults = {});
    ~VirtualTwitterSession();

    /** The data folder of virtual runs for that preferences folder; created
        when missing. */
    static juce::File getDataFolder (const juce::File& preferencesFolder);

    /** Starts the service, stores the musician's access token in the data
        folder and empties its tweet log and counts. False, with the reason in
        error, when the service could not start or the folder could not be
        written. */
    bool start (twitter::TwitterDialect dialect, std::string& error);

    bool isRunning() const noexcept;

    /** The API and web base URLs and consumer keys of the running service, no
        CA file, the dialect given to start(). The consumer secret is a secret
        like any other: never print it. */
    const twitter::TwitterServiceSettings& getSettings() const noexcept { return settings; }

    const juce::File& getDataFolder() const noexcept { return dataFolder; }

    /** The emulated account, as the authorization would store it. */
    const juce::String& getUserId() const noexcept { return userId; }
    const juce::String& getScreenName() const noexcept { return screenName; }

    /** The running service, e.g. to change its faults. */
    twitter::TwitterEmulator& getEmulator() noexcept { return *emulator; }

private:
    bool authorizeMusician (std::string& error);
    bool emptyTweetFiles (std::string& error) const;

    juce::File dataFolder;
    std::unique_ptr<twitter::TwitterEmulator> emulator;
    twitter::TwitterServiceSettings settings;
    juce::String userId, screenName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VirtualTwitterSession)
};
} // namespace application
