#include "twitter/TwitterProfileImageCacheManager.h"
#include "support/MessageLoop.h"
#include "support/RefusingPort.h"
#include "support/TemporaryFolder.h"
#include "twitter/ProfileImageServer.h"
#include "twitter/TestCertificateAuthority.h"
#include "twitter/TwitterProfileImageCache.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using twitter::TwitterProfileImageCache;
using twitter::TwitterProfileImageCacheManager;

// A fresh cache and manager for each test, and the ids whose fetch has ended,
// in the order the manager told them.
class TwitterProfileImageCacheManagerTest : public ::testing::Test,
                                            private twitter::TwitterProfileImageCacheManagerListener
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (server.isRunning());
        manager().addObserver (this);
    }

    void TearDown() override
    {
        delete TwitterProfileImageCacheManager::getInstanceWithoutCreating();
        delete TwitterProfileImageCache::getInstanceWithoutCreating();
    }

    static TwitterProfileImageCacheManager& manager()
    {
        return *TwitterProfileImageCacheManager::getInstance();
    }

    juce::MemoryBlock ask (const juce::String& userId, const juce::String& path)
    {
        return manager().getImageFor (userId, path.startsWith ("/") ? server.getUrl (path) : path);
    }

    bool waitForArrivals (int count)
    {
        return test::runMessageLoopUntil ([this, count] { return arrivals.size() >= count; }, 30000);
    }

    test::ProfileImageServer server;
    juce::StringArray arrivals;

private:
    void profileImageArrived (const juce::String& userId) override { arrivals.add (userId); }
};

bool isPng (const juce::MemoryBlock& bytes)
{
    return bytes.getSize() > 8 && std::memcmp (bytes.getData(), "\x89PNG\r\n\x1a\n", 8) == 0;
}

TEST_F (TwitterProfileImageCacheManagerTest, TwentyRowsOfOneAuthorMakeOneFetchAndOneNotification)
{
    for (int row = 0; row < 20; ++row)
        EXPECT_EQ (ask ("1001", "/picture/48x48/alice").getSize(), 0u);

    ASSERT_TRUE (waitForArrivals (1));
    ASSERT_TRUE (test::deliverPendingMessages());

    EXPECT_EQ (arrivals, juce::StringArray{"1001"});

    for (int row = 0; row < 20; ++row)
        EXPECT_TRUE (isPng (ask ("1001", "/picture/48x48/alice")));

    ASSERT_TRUE (test::deliverPendingMessages());
    EXPECT_EQ (arrivals.size(), 1);
    EXPECT_EQ (server.getRequestedPaths(), juce::StringArray{"/picture/48x48/alice"});
}

TEST_F (TwitterProfileImageCacheManagerTest, NewAuthorsAreFetchedOneAfterAnotherInTheOrderAsked)
{
    // Not the ids' sorted order, so that only the order of asking explains the result.
    const juce::StringArray ids{"300", "1", "20"};
    const juce::StringArray paths{"/picture/48x48/c", "/picture/73x31/a", "/picture/16x16/b"};

    for (int i = 0; i < ids.size(); ++i)
        ask (ids[i], paths[i]);

    ASSERT_TRUE (waitForArrivals (ids.size()));

    EXPECT_EQ (arrivals, ids);
    EXPECT_EQ (server.getRequestedPaths(), paths);

    for (const auto& id : ids)
        EXPECT_TRUE (TwitterProfileImageCache::getInstance()->contains (id)) << id;
}

TEST_F (TwitterProfileImageCacheManagerTest, FailedPicturesAreNeverFetchedAgainAndHoldUpNoOther)
{
    const test::RefusingPort closed;
    const auto refusedUrl = closed.getUrl ("/picture/48x48/x");

    const auto tooLarge =
        "/large/" + juce::String (twitter::TwitterProfileImageFetcher::maximumImageSize + 1) + "/z";
    const juce::StringArray ids{"404", "page", "large", "refused", "good"};
    const juce::StringArray paths{"/missing/m", "/text/t", tooLarge, refusedUrl, "/picture/48x48/g"};

    for (int round = 0; round < 3; ++round)
    {
        for (int i = 0; i < ids.size(); ++i)
            ask (ids[i], paths[i]);

        ASSERT_TRUE (waitForArrivals (ids.size()));
        ASSERT_TRUE (test::deliverPendingMessages());
    }

    EXPECT_EQ (arrivals, ids);
    auto fetchedPaths = paths;
    fetchedPaths.removeString (refusedUrl); // never reached the server
    EXPECT_EQ (server.getRequestedPaths(), fetchedPaths);

    for (int i = 0; i < ids.size() - 1; ++i)
        EXPECT_EQ (ask (ids[i], paths[i]).getSize(), 0u) << ids[i];

    EXPECT_TRUE (isPng (ask ("good", "/picture/48x48/g")));
}

TEST_F (TwitterProfileImageCacheManagerTest, EmptyAuthorIdsShareOneRequestAndNeverShowAPicture)
{
    ask ({}, "/picture/48x48/first");
    ask ({}, "/picture/48x48/second");

    ASSERT_TRUE (waitForArrivals (1));
    ASSERT_TRUE (test::deliverPendingMessages());

    EXPECT_EQ (arrivals, juce::StringArray{""});
    EXPECT_EQ (ask ({}, "/picture/48x48/first").getSize(), 0u);
    EXPECT_TRUE (server.getRequestedPaths().isEmpty());
}

TEST_F (TwitterProfileImageCacheManagerTest, GoingAwayDuringAFetchEndsItAndTellsNobody)
{
    ask ("slow", "/slow/20/s"); // far beyond the transport's bound
    ask ("waiting", "/picture/48x48/w");
    ASSERT_TRUE (
        test::runMessageLoopUntil ([this] { return server.getRequestedPaths().contains ("/slow/20/s"); }));

    delete &manager(); // cancels the transfer and waits for the thread

    ASSERT_TRUE (test::deliverPendingMessages());
    EXPECT_TRUE (arrivals.isEmpty());
    EXPECT_FALSE (TwitterProfileImageCache::getInstance()->contains ("slow"));
    EXPECT_EQ (server.getRequestedPaths(), juce::StringArray{"/slow/20/s"});
}

TEST (TwitterProfileImageCacheManager, FetchesOverHttpsTrustingTheSettingsCertificateAuthority)
{
    test::TemporaryFolder folder;
    test::TestCertificateAuthority authority (folder.get());
    ASSERT_TRUE (authority.isValid() && authority.makeServerCertificate ("localhost", "IP:127.0.0.1"));
    test::ProfileImageServer server (authority.getServerCertificate ("localhost"),
                                     authority.getServerKey ("localhost"));
    ASSERT_TRUE (server.isRunning());

    int arrivals = 0;
    struct Counter final : twitter::TwitterProfileImageCacheManagerListener
    {
        explicit Counter (int& n)
            : count (n)
        {
        }
        void profileImageArrived (const juce::String&) override { ++count; }
        int& count;
    } counter (arrivals);

    auto& manager = *TwitterProfileImageCacheManager::getInstance();
    manager.addObserver (&counter);

    // Without the authority the server's certificate is not trusted.
    manager.getImageFor ("untrusted", server.getUrl ("/picture/48x48/u"));
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return arrivals == 1; }, 30000));

    twitter::TwitterServiceSettings settings;
    settings.caFile = authority.getCertificate().getFullPathName();
    manager.setServiceSettings (settings);
    manager.getImageFor ("trusted", server.getUrl ("/picture/48x48/t"));
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return arrivals == 2; }, 30000));

    EXPECT_FALSE (TwitterProfileImageCache::getInstance()->contains ("untrusted"));
    EXPECT_TRUE (TwitterProfileImageCache::getInstance()->contains ("trusted"));
    EXPECT_EQ (server.getRequestedPaths (settings.caFile), juce::StringArray{"/picture/48x48/t"});

    delete &manager;
    delete TwitterProfileImageCache::getInstanceWithoutCreating();
}
} // namespace
