#pragma once

#include "twitter/Tweet.h"
#include "twitter/TwitterAccountTask.h"

namespace twitter
{
/** Posts a tweet for the authorized account. */
class TwitterPostTweetTask final : public TwitterAccountTask
{
public:
    explicit TwitterPostTweetTask (TwitterConnection& connection);

    bool run() override;

    /** Input, sent as it is. */
    juce::String tweetText;

    /** Output: the tweet as the service took it. Stays empty, on a success,
        when the reply does not read as a tweet. */
    Tweet postedTweet;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterPostTweetTask)
};
} // namespace twitter
