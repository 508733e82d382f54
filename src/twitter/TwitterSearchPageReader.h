#pragma once

#include "twitter/StrictJsonReader.h"
#include "twitter/Tweet.h"
#include "twitter/TweetEntitiesReader.h"

#include <vector>

namespace twitter
{
/** Reads a search reply of the service's API 1.1 straight from its bytes into
    tweets, without a tree of values in between: the way every full page of a
    search is read.

    It takes only a plain successful reply that StrictJsonReader accepts: an
    object with no "errors" whose "statuses" is an array of tweet objects, each
    with "id_str", a "user" object and "entities" holding "urls" and
    "hashtags", every member read from them a string. Anything else it
    refuses, for TwitterReplyJudgement and TwitterSearchResultAnalyzer to judge
    and read; each reply it takes gives the tweets those two would.
*/
class TwitterSearchPageReader final
{
public:
    TwitterSearchPageReader() = default;

    /** True with the page's tweets read, in reply order; false, with no tweets, when refused. */
    bool read (const char* text, size_t numBytes);

    std::vector<Tweet>& getTweets() noexcept { return tweets; }

private:
    static constexpr size_t fullPage = 100; // tweets, the most a page request asks for

    bool readTweet (StrictJsonReader& json, TweetEntitiesReader& entities);
    static bool readUser (StrictJsonReader& json, Tweet& tweet);

    std::vector<Tweet> tweets;

    JUCE_DECLARE_NON_COPYABLE (TwitterSearchPageReader)
};
} // namespace twitter
