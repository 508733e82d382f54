#pragma once

#include "twitter/StrictJsonReader.h"
#include "twitter/Tweet.h"

#include <array>
#include <cstdint>
#include <memory>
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
    in tweet after tweet are made into strings once and shared by them, and
    so are the lists of them that tweets name alike.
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
    bool readTag (StrictJsonReader& json, Tweet& tweet);
    size_t findKnownHashtag (StrictJsonReader& json);
    size_t shareHashtag (std::string_view bytes);
    void addKnownHashtag (Tweet& tweet, size_t known);
    void keepOwnHashtags (Tweet& tweet);
    void shareHashtagList (Tweet& tweet);

    /** The index-th hashtag of the tweet's key. */
    const juce::String& getKeyedHashtag (int index) const;

    const std::string_view hashtagName;
    const bool listsRequired;

    struct KnownHashtag final
    {
        std::string bytes;
        juce::String text;
        bool plain; // no quote, backslash or control character: the bytes stand as they are in the text
    };

    struct SharedList final
    {
        std::uint64_t key = 0;
        std::shared_ptr<const juce::StringArray> hashtags;
    };

    std::vector<KnownHashtag> knownHashtags; // the page's first few distinct ones
    std::array<SharedList, 64> sharedLists;  // the lists of them tweets named, by a hash of the key

    // The hashtags of the tweet being read, while they are all known ones:
    // their indices (plus one) byte by byte, in order, as the key of a
    // shared list. numKeyed is -1 once the tweet keeps a list of its own.
    std::uint64_t hashtagKey = 0;
    int numKeyed = 0;

    JUCE_DECLARE_NON_COPYABLE (TweetEntitiesReader)
};
} // namespace twitter
