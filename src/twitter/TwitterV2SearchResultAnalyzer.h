#pragma once

#include "twitter/Tweet.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace twitter
{
/** Reads the tweets of a search reply of the service's API 2:
    {"data": [tweet, ...], "includes": {"users": [...]}, "meta": {...}}.

    The service leaves out "data" when nothing matches, so a reply without it
    is a success with no tweets; a "data" that is there must be an array.
    Each tweet is read by TweetV2JsonAnalyzer; "meta", "next_token" is kept
    for the request of the next (older) page.
*/
class TwitterV2SearchResultAnalyzer
{
public:
    explicit TwitterV2SearchResultAnalyzer (const juce::var& reply);
    virtual ~TwitterV2SearchResultAnalyzer() = default;

    /** Reads every tweet, in reply order. One tweet that cannot be read fails
        the whole analysis, leaving no tweets. */
    bool analyze();

    bool isSuccess() const noexcept { return success; }
    const std::vector<Tweet>& getTweets() const noexcept { return tweets; }

    /** The token of the next page; empty on the last page or after a failure. */
    const juce::String& getNextToken() const noexcept { return nextToken; }

private:
    juce::var reply;
    bool success = false;
    std::vector<Tweet> tweets;
    juce::String nextToken;
};
} // namespace twitter
