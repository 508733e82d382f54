#include "twitter/TweetEntitiesReader.h"

#include <algorithm>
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

    // In the order both dialects write them; symbols and mentions are only skipped.
    const auto read = json.readObject (
        {"hashtags", "symbols", "user_mentions", "urls"}, seen,
        [this, &json, &tweet] (size_t member)
        {
            return member == 0 ? json.readArray ([&] { return readHashtag (json, tweet); })
                               : json.readArray ([&] { return readUrl (json, tweet); });
        },
        0b0110u);

    return read && (! listsRequired || seen == 0b1001u);
}

bool TweetEntitiesReader::readUrl (StrictJsonReader& json, Tweet& tweet)
{
    std::array<juce::String, 2> texts; // url, expanded_url
    unsigned seen = 0;

    // Listed in the order both dialects write them; only the first two are read.
    if (! json.readObject (
            {"url", "expanded_url", "display_url", "start", "end", "indices"}, seen,
            [&json, &texts] (size_t member) { return json.readString (texts[member]); }, 0b111100u))
        return false;

    tweet.urls.add (std::move (texts[1]));
    tweet.shortUrls.add (std::move (texts[0]));
    return true;
}

bool TweetEntitiesReader::readHashtag (StrictJsonReader& json, Tweet& tweet)
{
    unsigned seen = 0;

    // The tag's bytes stay valid only up to the next read: it is made into a
    // string at once. Its place is listed among both dialects' other members,
    // which are only skipped.
    if (! json.readObject (
            {hashtagName, "start", "end", "indices"}, seen,
            [this, &json, &tweet] (size_t)
            {
                if (readKnownHashtag (json, tweet))
                    return true;

                std::string_view bytes;

                if (! json.readString (bytes))
                    return false;

                tweet.hashtags.add (shareHashtag (bytes));
                return true;
            },
            0b1110u))
        return false;

    // A hashtag object without the tag adds an empty one, as the full analysis does.
    if (seen == 0)
        tweet.hashtags.add ({});

    return true;
}

bool TweetEntitiesReader::readKnownHashtag (StrictJsonReader& json, Tweet& tweet)
{
    // A tag the page named before, written the same way, is compared where it
    // stands, without reading it first.
    for (const auto& known : knownHashtags)
    {
        if (known.plain && json.readStringIfSame (known.bytes))
        {
            tweet.hashtags.add (known.text);
            return true;
        }
    }

    return false;
}

juce::String TweetEntitiesReader::shareHashtag (std::string_view bytes)
{
    for (const auto& known : knownHashtags)
        if (known.bytes == bytes)
            return known.text;

    auto text = juce::String::fromUTF8 (bytes.data(), static_cast<int> (bytes.size()));

    if (knownHashtags.size() < maximumKnownHashtags)
    {
        const auto plain = std::none_of (
            bytes.begin(), bytes.end(),
            [] (char c) { return static_cast<unsigned char> (c) < 0x20 || c == '"' || c == '\\'; });
        knownHashtags.push_back ({std::string (bytes), text, plain});
    }

    return text;
}
} // namespace twitter
