#include "twitter/TweetEntitiesReader.h"

#include <array>

namespace twitter
{
namespace
{
/** How many distinct hashtags a page keeps to share; a page names a few. */
constexpr size_t maximumKnownHashtags = 16;
} // namespace

TweetEntitiesReader::TweetEntitiesReader (std::string_view hashtagNameToUse, bool listsAreRequired)
    : hashtagName (hashtagNameToUse)
    , listsRequired (listsAreRequired)
{
}

bool TweetEntitiesReader::read (StrictJsonReader& json, Tweet& tweet)
{
    unsigned seen = 0;
    const auto read =
        json.readObject ({"urls", "hashtags"}, seen,
                         [this, &json, &tweet] (size_t member)
                         {
                             return member == 0 ? json.readArray ([&] { return readUrl (json, tweet); })
                                                : json.readArray ([&] { return readHashtag (json, tweet); });
                         });

    return read && (! listsRequired || seen == 3u);
}

bool TweetEntitiesReader::readUrl (StrictJsonReader& json, Tweet& tweet)
{
    std::array<juce::String, 2> texts; // expanded_url, url
    unsigned seen = 0;

    if (! json.readObject ({"expanded_url", "url"}, seen,
                           [&json, &texts] (size_t member) { return json.readString (texts[member]); }))
        return false;

    tweet.addUrl (std::move (texts[0]), std::move (texts[1]));
    return true;
}

bool TweetEntitiesReader::readHashtag (StrictJsonReader& json, Tweet& tweet)
{
    unsigned seen = 0;

    // The tag's bytes stay valid only up to the next read: it is made into a string at once.
    if (! json.readObject ({hashtagName}, seen,
                           [this, &json, &tweet] (size_t)
                           {
                               std::string_view bytes;

                               if (! json.readString (bytes))
                                   return false;

                               tweet.addHashtag (shareHashtag (bytes));
                               return true;
                           }))
        return false;

    // A hashtag object without the tag adds an empty one, as the full analysis does.
    if (seen == 0)
        tweet.addHashtag ({});

    return true;
}

juce::String TweetEntitiesReader::shareHashtag (std::string_view bytes)
{
    for (const auto& known : knownHashtags)
        if (known.bytes == bytes)
            return known.text;

    auto text = juce::String::fromUTF8 (bytes.data(), static_cast<int> (bytes.size()));

    if (knownHashtags.size() < maximumKnownHashtags)
        knownHashtags.push_back ({std::string (bytes), text});

    return text;
}
} // namespace twitter
