#include "app/TwitterStartup.h"

#include "app/OwnerOnlyFileWriter.h"
#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "app/TwitterServicePreferences.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetSearcher.h"
#include "sharing/TweetStocker.h"
#include "sharing/TwitterGetConfigurationProcessor.h"
#include "twitter/TwitterAuthorizer.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterProfileImageCache.h"
#include "twitter/TwitterProfileImageCacheManager.h"
#include "twitter/TwitterTaskProcessor.h"

namespace xTV200_application
{
void TwitterStartup::createSingletons()
{
    using xTV200_preferences::PreferencesData;
    auto& preferences = *PreferencesData::getInstance();
    const auto folder = PreferencesData::getPreferencesFolder();

    // The client reads its token files from the preferences folder at once;
    // the processor's worker thread sleeps until a task is added.
    static application::OwnerOnlyFileWriter secretFileWriter; // outlives the client
    twitter::TwitterClient::getInstance()->initialize (folder, secretFileWriter);
    // Before the processor: its tasks ask the authorizer until its worker has stopped.
    twitter::TwitterAuthorizer::getInstance();
    twitter::TwitterTaskProcessor::getInstance();
    twitter::TwitterProfileImageCache::getInstance();
    twitter::TwitterProfileImageCacheManager::getInstance();
    applyServiceSettings (xTV200_preferences::TwitterServicePreferences::read (preferences, folder));

    xTV200_twitter::TweetStocker::getInstance()->setMaxLogSize (
        preferences.getInt (xTV200_preferences::PreferenceKeys::TwitterMaxLogSize,
                            xTV200_twitter::TweetStocker::defaultMaxLogSize));
    xTV200_twitter::NewPresetTweetHolder::getInstance();
    xTV200_twitter::PresetTweetRelationHolder::getInstance();
    xTV200_twitter::TweetSearcher::getInstance();

    xTV200_twitter::TwitterGetConfigurationProcessor::getInstance()->setLengthsCallback (
        [] (int shortUrlLength, int shortUrlLengthHttps)
        {
            // The preferences outlive the fetch: they were created before it.
            auto* store = PreferencesData::getInstanceWithoutCreating();

            if (store == nullptr)
                return;

            store->setInt (xTV200_preferences::PreferenceKeys::TwitterShortUrlLength, shortUrlLength);
            store->setInt (xTV200_preferences::PreferenceKeys::TwitterShortUrlLengthHttps,
                           shortUrlLengthHttps);
        });
}

bool TwitterStartup::startBackgroundWork()
{
    auto* client = twitter::TwitterClient::getInstance();

    if (! client->hasAccessToken())
        return false;

    const auto started = xTV200_twitter::TweetSearcher::getInstance()->startSearch();

    if (client->hasAccessToken())
        xTV200_twitter::TwitterGetConfigurationProcessor::getInstance()->start();

    return started;
}

void TwitterStartup::applyServiceSettings (const twitter::TwitterServiceSettings& settings)
{
    twitter::TwitterClient::getInstance()->getConnection().setSettings (settings);
    twitter::TwitterProfileImageCacheManager::getInstance()->setServiceSettings (settings);
}
} // namespace xTV200_application
