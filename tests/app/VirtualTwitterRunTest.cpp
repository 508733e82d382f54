#include "app/OwnerOnlyFileWriter.h"
#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "app/TwitterServicePreferences.h"
#include "app/VirtualTwitterRun.h"
#include "base/UserDataFolder.h"
#include "sharing/TweetStocker.h"
#include "support/FreshSingletons.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterClientTokenFiles.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using xTV200_preferences::PreferencesData;
namespace keys = xTV200_preferences::PreferenceKeys;

/** Every file directly in folder or below it, but the virtual runs' own, with its bytes. */
std::map<juce::String, juce::MemoryBlock> snapshotOfUsersFiles (const juce::File& folder)
{
    std::map<juce::String, juce::MemoryBlock> files;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
        if (! file.getRelativePathFrom (folder).startsWith ("VirtualTwitter"))
            file.loadFileAsData (files[file.getRelativePathFrom (folder)]);

    return files;
}

/** The user's own settings and account: a MIDI port, a service of their own,
    a token and a logged tweet. */
class VirtualTwitterRunTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        test::FreshSingletons::SetUp();
        userFolder.deleteRecursively();
        ASSERT_TRUE (userFolder.createDirectory());

        PreferencesData users (userFolder.getChildFile ("PreferencesData.xml"));
        twitter::TwitterServiceSettings own;
        own.apiBaseUrl = "https://own.example";
        own.consumerKey = "own-key";
        own.consumerSecret = "own-consumer-secret";
        ASSERT_TRUE (xTV200_preferences::TwitterServicePreferences::store (users, userFolder, own, writer));
        users.setString (keys::MidiInPort, "Keyboard In");
        users.setString (keys::TwitterUserName, "own_name");
        users.setBool (keys::TwitterEnable, true);
        ASSERT_TRUE (users.save());

        ASSERT_TRUE (twitter::TwitterClientTokenFiles (userFolder, writer).write ("own-token", "own-token-secret"));
        twitter::Tweet tweet;
        tweet.setId ("1000");
        tweet.setText ("Mine");
        xTV200_twitter::TweetStocker log (xTV200_twitter::TweetStocker::getLogFile (userFolder));
        ASSERT_TRUE (log.add (tweet));
        ASSERT_TRUE (log.save());
    }

    void TearDown() override
    {
        test::FreshSingletons::TearDown();
        setUserDataFolderForThisRun ({});
    }

    application::OwnerOnlyFileWriter writer;
    const juce::File userFolder = getUserDataFolder();
};

TEST_F (VirtualTwitterRunTest, TheRunUsesACopyOfThePreferencesPointedAtTheServiceWithNoAccount)
{
    application::VirtualTwitterRun run;
    std::string error;
    ASSERT_TRUE (run.start (error)) << error;
    ASSERT_TRUE (run.isRunning());
    EXPECT_EQ (getUserDataFolder(), run.getDataFolder());
    EXPECT_NE (run.getDataFolder(), userFolder);

    auto& preferences = *PreferencesData::getInstance();
    EXPECT_EQ (preferences.getFile().getParentDirectory(), run.getDataFolder());
    EXPECT_EQ (preferences.getString (keys::MidiInPort), "Keyboard In");
    EXPECT_EQ (preferences.getString (keys::TwitterUserName), juce::String());
    EXPECT_FALSE (preferences.getBool (keys::TwitterEnable, true));

    const auto service = xTV200_preferences::TwitterServicePreferences::read (
        preferences, PreferencesData::getPreferencesFolder());
    EXPECT_TRUE (service.apiBaseUrl.startsWith ("http://127.0.0.1:")) << service.apiBaseUrl;
    EXPECT_TRUE (service.webBaseUrl.startsWith ("http://127.0.0.1:")) << service.webBaseUrl;
    EXPECT_TRUE (service.hasConsumerKeys());
    EXPECT_NE (service.consumerSecret, "own-consumer-secret");

    twitter::TwitterClient::getInstance()->initialize (PreferencesData::getPreferencesFolder(), writer);
    EXPECT_FALSE (twitter::TwitterClient::getInstance()->hasAccessToken())
        << "the musician connects by PIN";
    EXPECT_EQ (xTV200_twitter::TweetStocker::getInstance()->getCount(), 0);
}

TEST_F (VirtualTwitterRunTest, NothingTheRunDoesReachesTheUsersOwnFiles)
{
    const auto before = snapshotOfUsersFiles (userFolder);
    ASSERT_FALSE (before.empty());

    {
        application::VirtualTwitterRun run;
        std::string error;
        ASSERT_TRUE (run.start (error)) << error;

        twitter::TwitterClient::getInstance()->initialize (PreferencesData::getPreferencesFolder(), writer);
        ASSERT_TRUE (twitter::TwitterClient::getInstance()->setAccessToken ("emulated-token", "emulated-secret"));
        auto& preferences = *PreferencesData::getInstance();
        preferences.setString (keys::TwitterUserName, "emulated_name");
        preferences.setString (keys::MidiInPort, "Another In");
        ASSERT_TRUE (preferences.save());
        twitter::Tweet tweet;
        tweet.setId ("2000");
        ASSERT_TRUE (xTV200_twitter::TweetStocker::getInstance()->add (tweet));
        ASSERT_TRUE (xTV200_twitter::TweetStocker::getInstance()->save());
        juce::DeletedAtShutdown::deleteAll();
    }

    EXPECT_EQ (snapshotOfUsersFiles (userFolder), before);
}
} // namespace
