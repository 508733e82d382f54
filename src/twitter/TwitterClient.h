#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "twitter/TwitterClientListener.h"
#include "twitter/TwitterClientTokenFiles.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>

namespace twitter
{
class TwitterClientSecretWriter;
class TwitterConnection;

/** The Twitter account of this installation: owns the access token and the
    two files that keep it between runs (TwitterClientTokenFiles), and tells
    its listeners on the message thread whenever the token comes or goes.

    The token is changed on the message thread and read by the tasks on the
    worker thread, hence the lock around it. The token is a secret: it is
    never printed or logged.
*/
class TwitterClient final : public Singleton<TwitterClient>,
                            public ListenerHolder<TwitterClientListener>,
                            public juce::AsyncUpdater,
                            public juce::DeletedAtShutdown
{
public:
    TwitterClient();
    ~TwitterClient() override;

    /** Message thread, at start-up: the token files live in dataFolder (the
        preferences folder) and are written through writer, which must outlive
        the client. Loads the stored token and tells the listeners. */
    void initialize (const juce::File& dataFolder, TwitterClientSecretWriter& writer);

    /** Both the key and the secret of the access token are known. */
    bool hasAccessToken() const;

    /** Stores the token in memory and in its files and tells the listeners;
        false, leaving the client without a token and the files with the
        previous pair, when the files cannot be written or initialize() has
        not been called. */
    bool setAccessToken (const juce::String& key, const juce::String& secret);

    /** Forgets the token, deletes its files and tells the listeners. */
    void clearAccessToken();

    /** Reads the token from its files; false, leaving no token, when they
        are missing, unreadable or do not belong together. */
    bool loadAccessToken();

    juce::String getAccessTokenKey() const;
    juce::String getAccessTokenSecret() const;

    /** Changes with every token set or cleared: the account check verifies
        again after a change. Any thread. */
    int getAccessTokenGeneration() const noexcept { return accessTokenGeneration; }

    const juce::File& getDataFolder() const noexcept { return dataFolder; }

    /** The connection the librarian's tasks share, made on first use with
        the default settings; start-up gives it the user's. Message thread;
        its settings change only while no task runs, since the tasks use it
        on the worker thread. */
    TwitterConnection& getConnection();

private:
    void handleAsyncUpdate() override;
    void storeInMemory (const juce::String& key, const juce::String& secret);

    juce::File dataFolder;
    std::unique_ptr<TwitterClientTokenFiles> tokenFiles;
    std::unique_ptr<TwitterConnection> connection;

    juce::CriticalSection tokenLock;
    juce::String accessTokenKey;
    juce::String accessTokenSecret;
    std::atomic<int> accessTokenGeneration{0};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterClient)
};
} // namespace twitter
