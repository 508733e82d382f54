#pragma once

#include "twitter/StrictJsonReader.h"
#include "twitter/Tweet.h"

#include <string>
#include <string_view>
#include <vector>

namespace twitter
{
/** Reads a tweet's "entities" object, as both dialects of the service write
    it, into the tweet's URLs and hashtags: "urls" and "hashtags" are arrays
    of objects; each URL gives "expanded_url" and "url" in step, each hashtag
    the member named hashtagName.

    One reader serves the tweets of one page: the few hashtags a page repeats
    in tweet after tweet are made into strings once and shared by them.
*/
class TweetEntitiesReader final
{
public:
    /** listsRequired: both arrays must be there (API 1.1); else an absent one
        means none (API 2). hashtagName must outlive the reader. */
    TweetEntitiesReader (std::string_view hashtagName, bool listsRequired);

    /** False when the entities are anything else. */
    bool read (StrictJsonReader& json, Tweet& tweet);

private:
    bool readUrl (StrictJsonReader& json, Tweet& tweet);
    bool readHashtag (StrictJsonReader& json, Tweet& tweet);
    juce::String shareHashtag (std::string_view bytes);

    const std::string_view hashtagName;
    const bool listsRequired;

    struct KnownHashtag final
    {
        std::string bytes;
        juce::String text;
        bool plain; // no quote, backslash or control character: the bytes stand as they are in the text
    };

    bool readKnownHashtag (StrictJsonReader& json, Tweet& tweet);

    std::vector<KnownHashtag> knownHashtags; // the page's first few distinct ones

    JUCE_DECLARE_NON_COPYABLE (TweetEntitiesReader)
};
} // namespace twitter
