#include "twitter/TweetEntitiesReader.h"

#include <algorithm>
#include <array>

namespace twitter
{
namespace
{
/** How many distinct hashtags a page keeps to share; a page names a few. */
constexpr size_t maximumKnownHashtags = 16;

/** How many hashtags a shared list holds at most: a byte of its key each. */
constexpr int maximumKeyed = 8;
} // namespace

TweetEntitiesReader::TweetEntitiesReader (std::string_view hashtagNameToUse, bool listsAreRequired)
    : hashtagName (hashtagNameToUse)
    , listsRequired (listsAreRequired)
{
}

bool TweetEntitiesReader::read (StrictJsonReader& json, Tweet& tweet)
{
    const auto readMember = [this, &json, &tweet] (size_t member)
    {
        if (member != 0)
            return json.readArray ([&] { return readUrl (json, tweet); });

        hashtagKey = 0;
        numKeyed = 0;

        if (! json.readArray ([&] { return readHashtag (json, tweet); }))
            return false;

        shareHashtagList (tweet);
        return true;
    };

    // Anything but an object fails enterObject() itself.
    if (! json.enterObject())
        return false;

    // As the emulated service writes them, the hashtags and then the URLs,
    // each when there, are read in a row; the rest member by member from
    // where that stopped, with those counted as read.
    unsigned seen = 0;

    if (json.isExpectedMemberNext ("hashtags"))
    {
        if (! readMember (0))
            return false;

        seen = 1;
    }

    if (json.isExpectedMemberNext ("urls"))
    {
        if (! readMember (3))
            return false;

        seen |= 1u << 3;
    }

    // In the order both dialects write them; symbols and mentions are only skipped.
    const auto read =
        json.leaveObjectIfAtEnd() ||
        json.readMembers ({"hashtags", "symbols", "user_mentions", "urls"}, seen, readMember, 0b0110u);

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
    // Anything but an object fails enterObject() itself.
    if (! json.enterObject())
        return false;

    // As the service writes a hashtag: its tag before or after its place, two
    // small numbers; read here in a row. Anything else is read member by
    // member from where that stopped.
    unsigned seen = 0;

    if (json.isExpectedMemberNext (hashtagName))
    {
        if (! readTag (json, tweet))
            return false;

        seen = 1;

        if (json.isExpectedMemberNext ("start") && json.skipSmallValue() &&
            json.isExpectedMemberNext ("end") && json.skipSmallValue() && json.leaveObjectIfAtEnd())
            return true;
    }
    else if (json.isExpectedMemberNext ("start") && json.skipSmallValue() &&
             json.isExpectedMemberNext ("end") && json.skipSmallValue() &&
             json.isExpectedMemberNext (hashtagName))
    {
        if (! readTag (json, tweet))
            return false;

        seen = 1;

        if (json.leaveObjectIfAtEnd())
            return true;
    }

    // Its place is listed among both dialects' other members, which are only skipped.
    if (! json.readMembers (
            {hashtagName, "start", "end", "indices"}, seen,
            [this, &json, &tweet] (size_t) { return readTag (json, tweet); }, 0b1110u))
        return false;

    // A hashtag object without the tag adds an empty one, as the full analysis does.
    if (seen == 0)
    {
        keepOwnHashtags (tweet);
        tweet.hashtags.add ({});
    }

    return true;
}

bool TweetEntitiesReader::readTag (StrictJsonReader& json, Tweet& tweet)
{
    auto known = findKnownHashtag (json);

    if (known == knownHashtags.size())
    {
        // The bytes stay valid only up to the next read: made into a string at once.
        std::string_view bytes;

        if (! json.readString (bytes))
            return false;

        known = shareHashtag (bytes);

        if (known == knownHashtags.size())
        {
            keepOwnHashtags (tweet);
            tweet.hashtags.add (juce::String::fromUTF8 (bytes.data(), static_cast<int> (bytes.size())));
            return true;
        }
    }

    addKnownHashtag (tweet, known);
    return true;
}

size_t TweetEntitiesReader::findKnownHashtag (StrictJsonReader& json)
{
    // A tag the page named before, written the same way, is compared where it
    // stands, without reading it first.
    return json.readStringIfAnySame (knownHashtags.size(),
                                     [this] (size_t i)
                                     {
                                         const auto& known = knownHashtags[i];
                                         return known.plain ? std::string_view (known.bytes)
                                                            : std::string_view();
                                     });
}

size_t TweetEntitiesReader::shareHashtag (std::string_view bytes)
{
    for (size_t i = 0; i < knownHashtags.size(); ++i)
        if (knownHashtags[i].bytes == bytes)
            return i;

    if (knownHashtags.size() == maximumKnownHashtags)
        return knownHashtags.size();

    const auto plain =
        std::none_of (bytes.begin(), bytes.end(),
                      [] (char c) { return static_cast<unsigned char> (c) < 0x20 || c == '"' || c == '\\'; });
    knownHashtags.push_back (
        {std::string (bytes), juce::String::fromUTF8 (bytes.data(), static_cast<int> (bytes.size())), plain});
    return knownHashtags.size() - 1;
}

void TweetEntitiesReader::addKnownHashtag (Tweet& tweet, size_t known)
{
    if (numKeyed >= 0 && numKeyed < maximumKeyed)
    {
        hashtagKey |= static_cast<std::uint64_t> (known + 1) << (8 * numKeyed);
        ++numKeyed;
        return;
    }

    keepOwnHashtags (tweet);
    tweet.hashtags.add (knownHashtags[known].text);
}

void TweetEntitiesReader::keepOwnHashtags (Tweet& tweet)
{
    // The hashtags keyed so far go into the tweet's own list, in their order.
    for (int i = 0; i < numKeyed; ++i)
        tweet.hashtags.add (getKeyedHashtag (i));

    numKeyed = -1;
}

const juce::String& TweetEntitiesReader::getKeyedHashtag (int index) const
{
    return knownHashtags[((hashtagKey >> (8 * index)) & 0xff) - 1].text;
}

void TweetEntitiesReader::shareHashtagList (Tweet& tweet)
{
    if (numKeyed <= 0)
        return;

    // Each keyed byte is at least 1: keys of different lengths differ. A slot
    // another key took goes to the newer one.
    auto& slot = sharedLists[static_cast<size_t> ((hashtagKey * 0x9e3779b97f4a7c15ull) >> 58)];

    if (slot.hashtags != nullptr && slot.key == hashtagKey)
    {
        tweet.sharedHashtags = slot.hashtags;
        return;
    }

    juce::StringArray hashtags;
    hashtags.ensureStorageAllocated (numKeyed);

    for (int i = 0; i < numKeyed; ++i)
        hashtags.add (getKeyedHashtag (i));

    tweet.sharedHashtags = std::make_shared<const juce::StringArray> (std::move (hashtags));
    slot = {hashtagKey, tweet.sharedHashtags};
}
} // namespace twitter
