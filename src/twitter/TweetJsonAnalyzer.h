#pragma once

#include "twitter/Tweet.h"

#include <juce_core/juce_core.h>

namespace twitter
{
/** Reads one tweet object of the service's API 1.1.

    The object must have "id_str", a "user" object and an "entities" object
    whose "urls" and "hashtags" are arrays of objects; otherwise the analysis
    fails and the tweet stays empty.
*/
class TweetJsonAnalyzer
{
public:
    explicit TweetJsonAnalyzer (const juce::var& tweetObject);
    virtual ~TweetJsonAnalyzer() = default;

    bool isSuccess() const noexcept { return success; }
    const Tweet& getTweet() const noexcept { return tweet; }

private:
    bool analyze (const juce::var& tweetObject);

    bool success = false;
    Tweet tweet;
};
} // namespace twitter
