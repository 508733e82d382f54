#pragma once

#include "twitter/Tweet.h"

#include <juce_events/juce_events.h>

#include <vector>

namespace xTV200_twitter
{
class NewPresetTweetHolder;
class PresetTweetRelationHolder;
class TweetStocker;

/** What becomes of the tweets a search or a post brings: they are logged,
    the new ones counted for their preset program, and the log related to
    the programs again. Works on the three stores it is given; message
    thread only.
*/
class TweetSearchRecorder final
{
public:
    TweetSearchRecorder (TweetStocker& log, NewPresetTweetHolder& newTweets,
                         PresetTweetRelationHolder& relations);

    /** Takes one page of a search, newest first as the service lists it,
        and returns how many of its tweets were new to the log. A tweet found
        again is neither logged nor counted twice. The tweets are moved
        into the log. The counts' observers hear of the page once, unless
        countsNotification is dontSendNotification. */
    int recordPage (std::vector<twitter::Tweet> newestFirst,
                    juce::NotificationType countsNotification = juce::sendNotificationAsync);

    /** Takes a tweet the user posted; it is logged and related but not
        counted as new. Returns false when it was logged already. */
    bool recordPosted (const twitter::Tweet& tweet);

    /** The logged tweets about a program (0-299) of a preset, newest first,
        as the relations last rebuilt hold them. */
    std::vector<twitter::Tweet> getProgramTweets (const juce::String& prefix, int programIndex) const;

    /** The same, read from any log and relations: for the views that show
        the log without recording into it. */
    static std::vector<twitter::Tweet> getProgramTweets (const TweetStocker& log,
                                                         const PresetTweetRelationHolder& relations,
                                                         const juce::String& prefix, int programIndex);

private:
    TweetStocker& log;
    NewPresetTweetHolder& newTweets;
    PresetTweetRelationHolder& relations;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TweetSearchRecorder)
};
} // namespace xTV200_twitter
