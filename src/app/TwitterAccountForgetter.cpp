#include "app/TwitterAccountForgetter.h"

#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetStocker.h"
#include "twitter/TwitterClient.h"

namespace xTV200_application
{
using xTV200_twitter::NewPresetTweetHolder;
using xTV200_twitter::TweetStocker;

TwitterAccountForgetter::Outcome TwitterAccountForgetter::forget (xTV200_preferences::PreferencesData& preferences,
                                                                  const juce::File& preferencesFolder)
{
    twitter::TwitterClient::getInstance()->clearAccessToken();

    if (auto* relations = xTV200_twitter::PresetTweetRelationHolder::getInstanceWithoutCreating())
        relations->clear();

    if (const auto logFile = TweetStocker::getLogFile (preferencesFolder); ! emptyTweetLog (logFile))
        return { Failure::tweetLog, logFile };

    if (const auto countsFile = NewPresetTweetHolder::getListFile (preferencesFolder);
        ! emptyNewTweetCounts (countsFile))
        return { Failure::newTweetCounts, countsFile };

    namespace keys = xTV200_preferences::PreferenceKeys;
    preferences.setString (keys::TwitterUserName, {});
    preferences.setString (keys::TwitterUserID, {});
    preferences.setBool (keys::TwitterEnable, false);

    if (! preferences.save())
        return { Failure::preferences, preferences.getFile() };

    return {};
}

bool TwitterAccountForgetter::emptyTweetLog (const juce::File& logFile)
{
    // The live log would write its tweets back at shutdown: it is the one to empty.
    if (auto* live = TweetStocker::getInstanceWithoutCreating())
    {
        live->clear();
        return live->save();
    }

    TweetStocker log (logFile);
    log.clear();
    return log.save();
}

bool TwitterAccountForgetter::emptyNewTweetCounts (const juce::File& countsFile)
{
    if (auto* live = NewPresetTweetHolder::getInstanceWithoutCreating())
    {
        live->clear();
        live->notifyObservers();
        return live->save (countsFile);
    }

    NewPresetTweetHolder counts (countsFile);
    counts.clear();
    return counts.save (countsFile);
}
} // namespace xTV200_application
