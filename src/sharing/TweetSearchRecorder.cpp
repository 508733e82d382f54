/*
 * Takes the tweets of a search page or a post into the tweet log and keeps the new-tweet counts
 * and the program relations in step with it. After each record the log is sorted and trimmed and
 * only then are the relations rebuilt, because they hold log positions. getProgramTweets turns
 * those positions back into tweets.
 */
#include "sharing/TweetSearchRecorder.h"

#include "sharing/NewPresetTweetHolder.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetAnalyzer.h"
#include "sharing/TweetStocker.h"

namespace xTV200_twitter
{
TweetSearchRecorder::TweetSearchRecorder (TweetStocker& tweetLog, NewPresetTweetHolder& newTweetCounts,
                                          PresetTweetRelationHolder& tweetRelations)
    : log (tweetLog)
    , newTweets (newTweetCounts)
    , relations (tweetRelations)
{
}

int TweetSearchRecorder::recordPage (std::vector<twitter::Tweet> newestFirst,
                                     juce::NotificationType countsNotification)
{
    // The range holds the log positions of the tweets new to the log; tweets already logged fall
    // outside it and so are not counted again.
    const auto added = log.addPage (std::move (newestFirst));
    bool counted = false;

    // Read before sortAndTrim(), which can move or remove tweets and leave the range stale.
    for (auto position = added.getStart(); position < added.getEnd(); ++position)
        if (const auto& analysis = log.getAnalysis (position); analysis.isRecognised())
            counted = newTweets.increment (analysis.getPresetPrefix(), analysis.getProgramIndex(),
                                           juce::dontSendNotification) ||
                      counted;

    if (counted && countsNotification != juce::dontSendNotification)
        newTweets.notifyObservers();

    // Relations are rebuilt after sorting and trimming, since the positions they hold are indices
    // into the log as it stands then.
    log.sortAndTrim();
    log.rebuildRelations (relations);
    return added.getLength();
}

bool TweetSearchRecorder::recordPosted (const twitter::Tweet& tweet)
{
    // add() returns false for an id already logged or one the log cannot keep; no counts change
    // either way.
    const auto added = log.add (tweet);
    log.sortAndTrim();
    log.rebuildRelations (relations);
    return added;
}

std::vector<twitter::Tweet> TweetSearchRecorder::getProgramTweets (const juce::String& prefix,
                                                                   int programIndex) const
{
    return getProgramTweets (log, relations, prefix, programIndex);
}

std::vector<twitter::Tweet>
TweetSearchRecorder::getProgramTweets (const TweetStocker& tweetLog,
                                       const PresetTweetRelationHolder& tweetRelations,
                                       const juce::String& prefix, int programIndex)
{
    // rebuildRelations() adds the positions in ascending order, so reading them from the end gives
    // newest first.
    const auto positions = tweetRelations.getTweetPositions (prefix, programIndex);
    std::vector<twitter::Tweet> tweets;
    tweets.reserve (static_cast<size_t> (positions.size()));

    // The log is in id order, oldest first.
    for (int i = positions.size(); --i >= 0;)
        tweets.push_back (tweetLog.getTweet (positions.getUnchecked (i)));

    return tweets;
}
} // namespace xTV200_twitter
