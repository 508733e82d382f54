#pragma once

#include "twitter/Tweet.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace twitter
{
/** Reads the tweets of a search reply of the service's API 1.1: an object
    whose "statuses" is an array of tweet objects (see TweetJsonAnalyzer).
*/
class TwitterSearchResultAnalyzer
{
public:
    explicit TwitterSearchResultAnalyzer (const juce::var& reply);
    virtual ~TwitterSearchResultAnalyzer() = default;

    /** Reads every tweet, in reply order. One tweet that cannot be read fails
        the whole analysis, leaving no tweets; an empty array is a success. */
    bool analyze();

    bool isSuccess() const noexcept { return success; }
    const std::vector<Tweet>& getTweets() const noexcept { return tweets; }

private:
    juce::var reply;
    bool success = false;
    std::vector<Tweet> tweets;
};
} // namespace twitter
