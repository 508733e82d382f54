#pragma once

#include "twitter/StrictJsonReader.h"
#include "twitter/Tweet.h"
#include "twitter/TweetEntitiesReader.h"
#include "twitter/TwitterUser.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace twitter
{
/** Reads a search reply of the service's API 2 straight from its bytes into
    tweets, without a tree of values in between: the way every full page of a
    search is read.

    It takes only a plain successful reply that StrictJsonReader accepts: an
    object with no "errors" and none of a problem document's members, whose
    "data" (when there) is an array of tweet objects that each have an "id"
    and give every member read from them as a string. Anything else it
    refuses, for TwitterReplyJudgement and TwitterV2SearchResultAnalyzer to
    judge and read; each reply it takes gives the tweets those two would.
*/
class TwitterV2SearchPageReader final
{
public:
    TwitterV2SearchPageReader() = default;

    /** True with the page's tweets read, in reply order; false, with no tweets, when refused. */
    bool read (const char* text, size_t numBytes);

    std::vector<Tweet>& getTweets() noexcept { return tweets; }

private:
    static constexpr size_t fullPage = 100; // tweets, the most a page request asks for
    static constexpr size_t fewUsers = 16;  // up to which authors are looked for one by one

    bool readTweet (StrictJsonReader& json, TweetEntitiesReader& entities);
    bool readAuthorId (StrictJsonReader& json, std::string_view& authorId);
    bool readIncludes (StrictJsonReader& json);
    bool readUser (StrictJsonReader& json);
    std::string_view getAuthorId (size_t tweet) const noexcept;
    void attachAuthors();

    std::vector<Tweet> tweets;
    std::string_view pageText;                // the page being read
    std::vector<std::string_view> authorIds;  // each tweet's "author_id", in pageText or escapedAuthorIds
    std::deque<std::string> escapedAuthorIds; // the bytes of those written with escapes (their places stay)
    std::vector<TwitterUser> users;           // of "includes", "users", in reply order

    JUCE_DECLARE_NON_COPYABLE (TwitterV2SearchPageReader)
};
} // namespace twitter
