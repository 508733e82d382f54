#include "app/VirtualTwitterSession.h"
#include "app/OwnerOnlyFileWriter.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/TweetStocker.h"
#include "support/TemporaryFolder.h"
#include "twitter/TwitterClientTokenFiles.h"
#include "twitter/TwitterConnection.h"

#include <gtest/gtest.h>

namespace
{
using application::VirtualTwitterSession;
using twitter::TwitterDialect;
using xTV200_twitter::NewPresetTweetHolder;
using xTV200_twitter::TweetStocker;

juce::var parse (const twitter::HttpResponse& response)
{
    return juce::JSON::parse (
        juce::String::fromUTF8 (response.body.data(), static_cast<int> (response.body.size())));
}

twitter::Tweet makeTweet (const juce::String& id, const juce::String& text)
{
    twitter::Tweet tweet;
    tweet.setId (id);
    tweet.setText (text);
    tweet.addHashtag ("TolmVeskLibrarian");
    return tweet;
}

/** Every file under folder with its bytes, to see that nothing changed. */
std::map<juce::String, juce::MemoryBlock> snapshot (const juce::File& folder)
{
    std::map<juce::String, juce::MemoryBlock> files;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
        file.loadFileAsData (files[file.getRelativePathFrom (folder)]);

    return files;
}

class VirtualTwitterSessionTest : public ::testing::TestWithParam<TwitterDialect>
{
protected:
    /** The user's own account in the preferences folder: a token, a logged
        tweet and a new-tweet count. */
    void writeUsersOwnAccount()
    {
        twitter::TwitterClientTokenFiles tokens (preferences.get(), writer);
        ASSERT_TRUE (tokens.write ("users-own-token", "users-own-token-secret"));

        TweetStocker log (TweetStocker::getLogFile (preferences.get()));
        ASSERT_TRUE (log.add (makeTweet ("1000", "Mine [FAC:001]")));
        ASSERT_TRUE (log.save());

        NewPresetTweetHolder counts ((juce::File()));
        counts.increment ("FAC", 0);
        ASSERT_TRUE (counts.save (NewPresetTweetHolder::getListFile (preferences.get())));
    }

    test::TemporaryFolder preferences;
    application::OwnerOnlyFileWriter writer;
};

TEST_P (VirtualTwitterSessionTest, TheSettingsAndTokenReachTheRunningServiceAsTheMusician)
{
    VirtualTwitterSession session (preferences.get());
    std::string error;
    ASSERT_TRUE (session.start (GetParam(), error)) << error;
    ASSERT_TRUE (session.isRunning());

    const auto& settings = session.getSettings();
    EXPECT_EQ (settings.dialect, GetParam());
    EXPECT_TRUE (settings.caFile.isEmpty());
    EXPECT_TRUE (settings.hasConsumerKeys());
    EXPECT_TRUE (settings.apiBaseUrl.startsWith ("http://127.0.0.1:")) << settings.apiBaseUrl;
    EXPECT_NE (settings.apiBaseUrl, "http://127.0.0.1:0");
    EXPECT_EQ (session.getDataFolder(), VirtualTwitterSession::getDataFolder (preferences.get()));

    // The token a client initialized with the data folder would load.
    juce::String key, secret;
    ASSERT_TRUE (twitter::TwitterClientTokenFiles (session.getDataFolder(), writer).read (key, secret));

    twitter::TwitterConnection connection (settings);
    connection.setAccessToken (key.toStdString(), secret.toStdString());
    connection.setUserId (session.getUserId().toStdString());

    const auto account = connection.verifyCredentials();
    ASSERT_EQ (account.status, 200) << account.body << account.errorText;
    const auto user = parse (account);
    const auto isV2 = GetParam() == TwitterDialect::v2;
    EXPECT_EQ ((isV2 ? user["data"]["username"] : user["screen_name"]).toString(), session.getScreenName());
    EXPECT_EQ ((isV2 ? user["data"]["id"] : user["id_str"]).toString(), session.getUserId());

    const auto found = connection.search ("#TolmVeskLibrarian", 20);
    ASSERT_EQ (found.status, 200) << found.body;
    const auto reply = parse (found);
    const auto* tweets = (isV2 ? reply["data"] : reply["statuses"]).getArray();
    ASSERT_NE (tweets, nullptr) << found.body;
    EXPECT_EQ (tweets->size(), 20);
}

TEST_P (VirtualTwitterSessionTest, LeavesTheUsersOwnTokenLogAndCountsUntouched)
{
    writeUsersOwnAccount();
    const auto before = snapshot (preferences.get());

    {
        VirtualTwitterSession session (preferences.get());
        std::string error;
        ASSERT_TRUE (session.start (GetParam(), error)) << error;

        // What a virtual run keeps goes to its own folder.
        TweetStocker log (TweetStocker::getLogFile (session.getDataFolder()));
        ASSERT_TRUE (log.add (makeTweet ("2000", "Virtual [FAC:002]")));
        ASSERT_TRUE (log.save());
    }

    auto after = snapshot (preferences.get());
    for (auto file = after.begin(); file != after.end();)
        file = file->first.startsWith (VirtualTwitterSession::folderName) ? after.erase (file)
                                                                          : std::next (file);

    EXPECT_EQ (after, before);
    EXPECT_EQ (TweetStocker (TweetStocker::getLogFile (preferences.get())).getTweet (0).getId(), "1000");
}

TEST_P (VirtualTwitterSessionTest, EachStartEmptiesTheLogAndCountsOfTheRunBefore)
{
    const auto dataFolder = VirtualTwitterSession::getDataFolder (preferences.get());
    {
        TweetStocker log (TweetStocker::getLogFile (dataFolder));
        ASSERT_TRUE (log.add (makeTweet ("3000", "From an earlier service [FAC:003]")));
        ASSERT_TRUE (log.save());
        NewPresetTweetHolder counts ((juce::File()));
        counts.increment ("FAC", 2);
        ASSERT_TRUE (counts.save (NewPresetTweetHolder::getListFile (dataFolder)));
    }

    VirtualTwitterSession session (preferences.get());
    std::string error;
    ASSERT_TRUE (session.start (GetParam(), error)) << error;

    EXPECT_EQ (TweetStocker (TweetStocker::getLogFile (dataFolder)).getCount(), 0);
    NewPresetTweetHolder counts ((juce::File()));
    counts.load (NewPresetTweetHolder::getListFile (dataFolder));
    EXPECT_EQ (counts.getCount ("FAC", 2), 0);
}

INSTANTIATE_TEST_SUITE_P (BothDialects, VirtualTwitterSessionTest,
                          ::testing::Values (TwitterDialect::v2, TwitterDialect::v1_1),
                          [] (const auto& parameter)
                          { return parameter.param == TwitterDialect::v2 ? "v2" : "v1_1"; });
} // namespace
