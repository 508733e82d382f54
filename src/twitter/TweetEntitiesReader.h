#pragma once

#include "twitter/StrictJsonReader.h"
#include "twitter/Tweet.h"

namespace twitter
{
/** Reads a tweet's "entities" object, as both dialects of the service write
    it, into the tweet's URLs and hashtags: "urls" and "hashtags" are arrays
    of objects; each URL gives "expanded_url" and "url" in step, each hashtag
    the member named hashtagName. */
class TweetEntitiesReader final
{
public:
    /** listsRequired: both arrays must be there (API 1.1); else an absent one
        means none (API 2). False when the entities are anything else. */
    static bool read (StrictJsonReader& json, Tweet& tweet, const char* hashtagName, bool listsRequired);

private:
    TweetEntitiesReader() = delete;
};
} // namespace twitter
