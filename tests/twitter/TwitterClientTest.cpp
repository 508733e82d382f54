#include "twitter/TwitterClient.h"
#include "app/OwnerOnlyFileWriter.h"
#include "support/FreshSingletons.h"
#include "support/MessageLoop.h"
#include "support/ScopedUmask.h"
#include "support/TemporaryFolder.h"
#include "twitter/TwitterClientSecretFile.h"
#include "twitter/TwitterClientTokenFiles.h"

#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

namespace
{
using twitter::TwitterClient;
using twitter::TwitterClientTokenFiles;

/** Writes as the application does, but refuses the token secret file while armed. */
class FailingSecondWriter final : public twitter::TwitterClientSecretWriter
{
public:
    bool writeSecretFile (const juce::File& target, const juce::MemoryBlock& bytes) override
    {
        if (armed && target.getFileName() == TwitterClientTokenFiles::secretFileName)
            return false;

        return writer.writeSecretFile (target, bytes);
    }

    bool armed = false;

private:
    application::OwnerOnlyFileWriter writer;
};

class RecordingClientListener final : public twitter::TwitterClientListener
{
public:
    void accessTokenChanged (bool hasAccessToken) override
    {
        heard.push_back (hasAccessToken);
        onMessageThread = onMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
    }

    std::vector<bool> heard;
    bool onMessageThread = true;
};

int modeOf (const juce::File& file)
{
    return test::getPermissionBits (file.getFullPathName().toRawUTF8());
}

struct Pair
{
    juce::String key, secret;
};

Pair readPair (const juce::File& folder)
{
    application::OwnerOnlyFileWriter writer;
    Pair pair;
    TwitterClientTokenFiles (folder, writer).read (pair.key, pair.secret);
    return pair;
}

class TwitterClientTest : public test::FreshSingletons
{
protected:
    TwitterClient& startClient()
    {
        delete TwitterClient::getInstanceWithoutCreating();
        auto& client = *TwitterClient::getInstance();
        client.initialize (folder.get(), writer);
        return client;
    }

    juce::File keyFile() const { return folder.getChildFile (TwitterClientTokenFiles::keyFileName); }
    juce::File secretFile() const { return folder.getChildFile (TwitterClientTokenFiles::secretFileName); }

    test::ScopedUmask noMask{0};
    test::TemporaryFolder folder;
    FailingSecondWriter writer;
};

TEST_F (TwitterClientTest, AStoredTokenIsReadBackByTheNextRunFromOwnerOnlyFiles)
{
    ASSERT_FALSE (startClient().hasAccessToken());
    ASSERT_TRUE (TwitterClient::getInstance()->setAccessToken ("key-1", "secret-1"));

    EXPECT_EQ (modeOf (keyFile()), 0600);
    EXPECT_EQ (modeOf (secretFile()), 0600);

    // Each file starts with its token and a zero byte, as the files always have.
    juce::MemoryBlock keyBytes;
    ASSERT_TRUE (keyFile().loadFileAsData (keyBytes));
    ASSERT_GT (keyBytes.getSize(), 6u);
    EXPECT_EQ (juce::String (static_cast<const char*> (keyBytes.getData())), "key-1");

    auto& next = startClient();
    EXPECT_TRUE (next.hasAccessToken());
    EXPECT_EQ (next.getAccessTokenKey(), "key-1");
    EXPECT_EQ (next.getAccessTokenSecret(), "secret-1");
}

TEST_F (TwitterClientTest, StoringOverATokenLeavesExactlyTheNewOne)
{
    auto& client = startClient();
    ASSERT_TRUE (client.setAccessToken ("a-much-longer-old-key", "a-much-longer-old-secret"));
    ASSERT_TRUE (client.setAccessToken ("new-key", "new-secret"));

    const auto pair = readPair (folder.get());
    EXPECT_EQ (pair.key, "new-key");
    EXPECT_EQ (pair.secret, "new-secret");
}

TEST_F (TwitterClientTest, ListenersHearEveryChangeOnTheMessageThread)
{
    RecordingClientListener listener;
    auto& client = *TwitterClient::getInstance();
    client.addObserver (&listener);

    client.initialize (folder.get(), writer);
    ASSERT_TRUE (test::deliverPendingMessages());
    ASSERT_TRUE (client.setAccessToken ("key", "secret"));
    ASSERT_TRUE (test::deliverPendingMessages());
    client.clearAccessToken();
    ASSERT_TRUE (test::deliverPendingMessages());

    EXPECT_EQ (listener.heard, std::vector<bool> ({false, true, false}));
    EXPECT_TRUE (listener.onMessageThread);
    client.removeObserver (&listener);
}

TEST_F (TwitterClientTest, ClearingTheTokenDeletesBothFiles)
{
    auto& client = startClient();
    ASSERT_TRUE (client.setAccessToken ("key", "secret"));
    client.clearAccessToken();

    EXPECT_FALSE (client.hasAccessToken());
    EXPECT_FALSE (keyFile().exists());
    EXPECT_FALSE (secretFile().exists());
    EXPECT_FALSE (startClient().hasAccessToken());
}

TEST_F (TwitterClientTest, AFailedSecondFileLeavesThePreviousPair)
{
    auto& client = startClient();
    ASSERT_TRUE (client.setAccessToken ("old-key", "old-secret"));

    writer.armed = true;
    EXPECT_FALSE (client.setAccessToken ("new-key", "new-secret"));
    EXPECT_FALSE (client.hasAccessToken());

    const auto pair = readPair (folder.get());
    EXPECT_EQ (pair.key, "old-key");
    EXPECT_EQ (pair.secret, "old-secret");
    EXPECT_EQ (modeOf (keyFile()), 0600);
}

TEST_F (TwitterClientTest, AFailedSecondFileWithNoPreviousPairLeavesNeither)
{
    writer.armed = true;
    EXPECT_FALSE (startClient().setAccessToken ("new-key", "new-secret"));

    EXPECT_FALSE (keyFile().exists());
    EXPECT_FALSE (secretFile().exists());
}

TEST_F (TwitterClientTest, FilesFromDifferentWritesAreNoToken)
{
    auto& client = startClient();
    ASSERT_TRUE (client.setAccessToken ("key-A", "secret-A"));
    juce::MemoryBlock keyOfA;
    ASSERT_TRUE (keyFile().loadFileAsData (keyOfA));
    ASSERT_TRUE (client.setAccessToken ("key-B", "secret-B"));

    // What a process killed between writing the two files would leave.
    ASSERT_TRUE (keyFile().replaceWithData (keyOfA.getData(), keyOfA.getSize()));

    EXPECT_FALSE (startClient().hasAccessToken());
    EXPECT_TRUE (readPair (folder.get()).key.isEmpty());
}

TEST_F (TwitterClientTest, OneFileAloneIsNoToken)
{
    auto& client = startClient();
    ASSERT_TRUE (client.setAccessToken ("key", "secret"));
    ASSERT_TRUE (secretFile().deleteFile());

    EXPECT_FALSE (startClient().hasAccessToken());
}

TEST_F (TwitterClientTest, FilesHoldingOnlyTheTokensAreRead)
{
    // Token files written as plain zero-terminated text, without a stamp.
    ASSERT_TRUE (keyFile().replaceWithData ("plain-key", 10));
    ASSERT_TRUE (secretFile().replaceWithData ("plain-secret", 13));

    auto& client = startClient();
    EXPECT_EQ (client.getAccessTokenKey(), "plain-key");
    EXPECT_EQ (client.getAccessTokenSecret(), "plain-secret");
}

TEST_F (TwitterClientTest, UnreadableTokenFilesAreNoToken)
{
    const char notUtf8[] = "\xff\xfe";
    ASSERT_TRUE (keyFile().replaceWithData (notUtf8, 3));
    ASSERT_TRUE (secretFile().replaceWithData ("secret", 7));

    EXPECT_FALSE (startClient().hasAccessToken());
}

/** Notes the mode of every file the folder shows, at every change the
    kernel reports, until a file named "stop" appears. */
class FolderModeWatcher final
{
public:
    explicit FolderModeWatcher (const juce::File& folderToWatch)
        : folder (folderToWatch)
    {
        descriptor = inotify_init1 (IN_CLOEXEC);
        watching = descriptor >= 0 &&
                   inotify_add_watch (descriptor, folder.getFullPathName().toRawUTF8(),
                                      IN_CREATE | IN_MOVED_TO | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE) >= 0;

        if (watching)
            thread = std::thread ([this] { watch(); });
    }

    ~FolderModeWatcher()
    {
        if (thread.joinable())
            thread.join();

        if (descriptor >= 0)
            close (descriptor);
    }

    /** Ends the watch and returns "name mode" for every observation. */
    juce::StringArray finish()
    {
        folder.getChildFile ("stop").create();
        thread.join();
        return observed;
    }

    bool watching = false;

private:
    void watch()
    {
        alignas (inotify_event) char buffer[4096];

        for (;;)
        {
            pollfd request{descriptor, POLLIN, 0};

            if (poll (&request, 1, 30000) != 1)
                return;

            const auto length = read (descriptor, buffer, sizeof (buffer));

            for (ssize_t offset = 0; offset < length;)
            {
                const auto* event = reinterpret_cast<const inotify_event*> (buffer + offset);
                offset += static_cast<ssize_t> (sizeof (inotify_event) + event->len);

                if (event->len == 0)
                    continue;

                const juce::String name (event->name);

                if (name == "stop")
                    return;

                const auto mode = modeOf (folder.getChildFile (name));

                if (mode >= 0)
                    observed.add (name + " " + juce::String::formatted ("%o", mode));
            }
        }
    }

    juce::File folder;
    int descriptor = -1;
    std::thread thread;
    juce::StringArray observed;
};

TEST_F (TwitterClientTest, TokenFilesAreNeverReadableByOthersAtAnyObservedMoment)
{
    FolderModeWatcher watcher (folder.get());
    ASSERT_TRUE (watcher.watching);

    auto& client = startClient();

    for (int round = 0; round < 20; ++round)
        ASSERT_TRUE (client.setAccessToken ("key-" + juce::String (round), "secret-" + juce::String (round)));

    const auto observed = watcher.finish();
    ASSERT_FALSE (observed.isEmpty());
    int tokenFileObservations = 0;

    for (const auto& line : observed)
    {
        EXPECT_TRUE (line.endsWith (" 600")) << line;

        if (line.startsWith (TwitterClientTokenFiles::keyFileName) ||
            line.startsWith (TwitterClientTokenFiles::secretFileName))
            ++tokenFileObservations;
    }

    EXPECT_GT (tokenFileObservations, 0);
}

/** A child process that stores two tokens in turn, again and again, and
    writes a byte into a pipe after every stored pair. */
class StoringChild final
{
public:
    explicit StoringChild (const juce::File& folder)
    {
        int ends[2];

        if (pipe (ends) != 0)
            return;

        pid = fork();

        if (pid == 0)
        {
            close (ends[0]);
            application::OwnerOnlyFileWriter writer;
            TwitterClientTokenFiles files (folder, writer);

            for (int round = 0;; ++round)
            {
                const auto name = juce::String (round % 2 == 0 ? "A" : "B");

                if (! files.write ("key-" + name, "secret-" + name) || ::write (ends[1], "s", 1) != 1)
                    _exit (1);
            }
        }

        close (ends[1]);
        readEnd = ends[0];
    }

    ~StoringChild()
    {
        kill();

        if (readEnd >= 0)
            close (readEnd);
    }

    bool waitForStores (int count)
    {
        for (int i = 0; i < count; ++i)
        {
            pollfd request{readEnd, POLLIN, 0};
            char byte = 0;

            if (poll (&request, 1, 30000) != 1 || read (readEnd, &byte, 1) != 1)
                return false;
        }

        return true;
    }

    void kill()
    {
        if (pid > 0)
        {
            ::kill (pid, SIGKILL);
            waitpid (pid, nullptr, 0);
            pid = -1;
        }
    }

    bool started() const noexcept { return pid > 0 && readEnd >= 0; }

private:
    pid_t pid = -1;
    int readEnd = -1;
};

TEST_F (TwitterClientTest, AStoreKilledPartWayLeavesAWholePairOrNone)
{
    int wholePairs = 0;

    for (int round = 0; round < 24; ++round)
    {
        SCOPED_TRACE (round);
        {
            StoringChild child (folder.get());
            ASSERT_TRUE (child.started());
            ASSERT_TRUE (child.waitForStores (1 + round % 3));
            child.kill();
        }

        const auto pair = readPair (folder.get());

        if (pair.key.isNotEmpty())
        {
            ++wholePairs;
            EXPECT_TRUE ((pair.key == "key-A" && pair.secret == "secret-A") ||
                         (pair.key == "key-B" && pair.secret == "secret-B"))
                << pair.key << " with the other secret";
        }

        for (const auto& file : {keyFile(), secretFile()})
        {
            if (file.exists())
            {
                EXPECT_EQ (modeOf (file), 0600);
            }
        }
    }

    // A kill mostly lands where a whole pair is in place.
    EXPECT_GT (wholePairs, 0);
}
} // namespace
