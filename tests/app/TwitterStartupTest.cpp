#include "app/TwitterStartup.h"
#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "sharing/TweetSearcher.h"
#include "sharing/TweetStocker.h"
#include "support/FreshSingletons.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterEmulatorTestClient.h"

#include <gtest/gtest.h>

namespace
{
using xTV200_application::TwitterStartup;
using xTV200_preferences::PreferencesData;
namespace PreferenceKeys = xTV200_preferences::PreferenceKeys;

/** Start-up's Twitter layer in the preferences folder of the tests' home,
    which is put back as it was afterwards. */
class TwitterStartupTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        FreshSingletons::SetUp();
        folder.createDirectory();

        for (const auto& file : folder.findChildFiles (juce::File::findFiles, false))
            file.loadFileAsData (savedFiles[file.getFileName()]);

        twitterFolderExisted = folder.getChildFile ("Twitter").isDirectory();
    }

    void TearDown() override
    {
        FreshSingletons::TearDown();
        emulator.stop();

        for (const auto& file : folder.findChildFiles (juce::File::findFiles, false))
            if (savedFiles.count (file.getFileName()) == 0)
                file.deleteFile();

        for (const auto& [name, bytes] : savedFiles)
            folder.getChildFile (name).replaceWithData (bytes.getData(), bytes.getSize());

        if (! twitterFolderExisted)
            folder.getChildFile ("Twitter").deleteRecursively();
    }

    twitter::TwitterServiceSettings emulatorSettings() const
    {
        twitter::TwitterServiceSettings settings;
        settings.apiBaseUrl = emulator.getApiBaseUrl();
        settings.webBaseUrl = emulator.getWebBaseUrl();
        settings.dialect = twitter::TwitterDialect::v1_1;
        settings.consumerKey = emulator.getConsumerKey();
        settings.consumerSecret = emulator.getConsumerSecret();
        return settings;
    }

    const juce::File folder = PreferencesData::getPreferencesFolder();
    std::map<juce::String, juce::MemoryBlock> savedFiles;
    bool twitterFolderExisted = false;
    twitter::TwitterEmulator emulator{twitter::TwitterEmulatorOptions()};
};

TEST_F (TwitterStartupTest, TheLayerTakesItsSettingsFromThePreferences)
{
    auto* preferences = PreferencesData::getInstance();
    preferences->setInt (PreferenceKeys::TwitterMaxLogSize, 3);
    preferences->setString (PreferenceKeys::TwitterApiBaseUrl, "http://127.0.0.1:9");
    preferences->setString (PreferenceKeys::TwitterDialect, "v1.1");

    TwitterStartup::createSingletons();

    const auto& settings = twitter::TwitterClient::getInstance()->getConnection().getSettings();
    EXPECT_EQ (settings.apiBaseUrl, "http://127.0.0.1:9");
    EXPECT_EQ (settings.dialect, twitter::TwitterDialect::v1_1);

    // The log keeps as many tweets as the preferences say.
    auto* log = xTV200_twitter::TweetStocker::getInstance();
    log->clear();

    for (int serial = 1; serial <= 5; ++serial)
    {
        twitter::Tweet tweet;
        tweet.setId (juce::String (1600000000000000000LL + serial));
        ASSERT_TRUE (log->add (tweet));
    }

    log->sortAndTrim();
    ASSERT_EQ (log->getCount(), 3);
    EXPECT_EQ (log->getTweet (0).getId(), juce::String (1600000000000000003LL));
}

TEST_F (TwitterStartupTest, BackgroundWorkStartsOnlyWithAnAuthorizedAccount)
{
    std::string error;
    ASSERT_TRUE (emulator.start (error)) << error;
    TwitterStartup::createSingletons();
    TwitterStartup::applyServiceSettings (emulatorSettings());
    auto* client = twitter::TwitterClient::getInstance();
    auto* searcher = xTV200_twitter::TweetSearcher::getInstance();
    client->clearAccessToken();

    EXPECT_FALSE (TwitterStartup::startBackgroundWork());
    EXPECT_EQ (searcher->getState(), xTV200_twitter::TweetSearcher::idle);

    test::TwitterEmulatorTestClient browser (emulator);
    ASSERT_TRUE (browser.authorize());
    ASSERT_TRUE (client->setAccessToken (browser.signer.getTokenKey(), browser.signer.getTokenSecret()));
    auto* preferences = PreferencesData::getInstance();
    preferences->setInt (PreferenceKeys::TwitterShortUrlLength, 0);
    preferences->setInt (PreferenceKeys::TwitterShortUrlLengthHttps, 0);

    ASSERT_TRUE (TwitterStartup::startBackgroundWork());

    // The search, then the configuration, whose lengths land in the preferences.
    ASSERT_TRUE (test::runMessageLoopUntil (
        [&]
        {
            return searcher->getState() == xTV200_twitter::TweetSearcher::finished &&
                   preferences->getInt (PreferenceKeys::TwitterShortUrlLengthHttps, 0) != 0;
        },
        60000))
        << searcher->getErrorMessage();
    EXPECT_EQ (preferences->getInt (PreferenceKeys::TwitterShortUrlLength, 0), 23);
    EXPECT_EQ (preferences->getInt (PreferenceKeys::TwitterShortUrlLengthHttps, 0), 23);
    EXPECT_EQ (searcher->getPageCount(), 7);
}
} // namespace
