#include "sharing/TweetLogLayoutReader.h"

#include <array>
#include <cstring>
#include <limits>
#include <string>

namespace xTV200_twitter
{
namespace
{
/** What a byte is in element text as the writer escapes it. */
enum class TextByte : unsigned char
{
    foreign, // never written there: the bytes are not the writer's
    plain,   // written as it is
    reference,
    end
};

constexpr std::array<TextByte, 256> makeTextBytes()
{
    std::array<TextByte, 256> kinds{};

    for (int c = 'a'; c <= 'z'; ++c)
        kinds[static_cast<size_t> (c)] = TextByte::plain;

    for (int c = 'A'; c <= 'Z'; ++c)
        kinds[static_cast<size_t> (c)] = TextByte::plain;

    for (int c = '0'; c <= '9'; ++c)
        kinds[static_cast<size_t> (c)] = TextByte::plain;

    // The punctuation XmlDocumentText::writeEscaped writes as it is, and the
    // line feed (a tweet's carriage returns become line feeds before writing).
    for (const auto* c = " .,;:-()_+=?!$#@[]/|*%~{}'\\\n"; *c != 0; ++c)
        kinds[static_cast<unsigned char> (*c)] = TextByte::plain;

    kinds['&'] = TextByte::reference;
    kinds['<'] = TextByte::end;
    return kinds;
}

constexpr auto textBytes = makeTextBytes();

TextByte kindOf (char c) noexcept { return textBytes[static_cast<unsigned char> (c)]; }

/** The characters XML text may carry that a reference may stand for; others
    (a carriage return among them) make the streaming parser refuse or read
    them differently. */
bool isReferable (juce::uint32 c) noexcept
{
    return c == '\t' || c == '\n' || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd) ||
           (c >= 0x10000 && c <= 0x10ffff);
}

void appendUtf8 (std::string& text, juce::uint32 c)
{
    if (c < 0x80)
    {
        text += static_cast<char> (c);
    }
    else if (c < 0x800)
    {
        text += static_cast<char> (0xc0 | (c >> 6));
        text += static_cast<char> (0x80 | (c & 0x3f));
    }
    else if (c < 0x10000)
    {
        text += static_cast<char> (0xe0 | (c >> 12));
        text += static_cast<char> (0x80 | ((c >> 6) & 0x3f));
        text += static_cast<char> (0x80 | (c & 0x3f));
    }
    else
    {
        text += static_cast<char> (0xf0 | (c >> 18));
        text += static_cast<char> (0x80 | ((c >> 12) & 0x3f));
        text += static_cast<char> (0x80 | ((c >> 6) & 0x3f));
        text += static_cast<char> (0x80 | (c & 0x3f));
    }
}

/** Steps through the bytes against the writer's layout; every step says
    false at the first byte that differs. */
class LayoutCursor final
{
public:
    LayoutCursor (const char* bytes, size_t numBytes) noexcept : p (bytes), end (bytes + numBytes) {}

    /** Moves past exactly these bytes. */
    template <size_t size>
    bool skip (const char (&literal)[size]) noexcept
    {
        constexpr auto length = size - 1;

        if (static_cast<size_t> (end - p) < length || std::memcmp (p, literal, length) != 0)
            return false;

        p += length;
        return true;
    }

    bool isAtEnd() const noexcept { return p == end; }

    /** After the opening "<name": "/>", or ">", the text and closingTag;
        value is the text as the streaming parser reads it. */
    template <size_t size>
    bool readTextElement (const char (&closingTag)[size], juce::String& value)
    {
        if (skip ("/>"))
        {
            value = {};
            return true;
        }

        return skip (">") && readText (value) && skip (closingTag);
    }

private:
    /** The text up to the next '<'. */
    bool readText (juce::String& value)
    {
        const auto* start = p;

        while (p != end && kindOf (*p) == TextByte::plain)
            ++p;

        if (p == end)
            return false;

        if (kindOf (*p) == TextByte::end)
            value = juce::String (juce::CharPointer_UTF8 (start), juce::CharPointer_UTF8 (p));
        else if (! readEscapedText (start, value))
            return false;

        // The streaming parser drops text of whitespace alone, by the same test.
        if (value.isNotEmpty() && ! value.containsNonWhitespaceChars())
            value = {};

        return true;
    }

    /** The rest of a text that holds references, from start on. */
    bool readEscapedText (const char* start, juce::String& value)
    {
        decoded.assign (start, p);

        while (p != end)
        {
            switch (kindOf (*p))
            {
                case TextByte::plain:
                    decoded += *p++;
                    break;
                case TextByte::reference:
                    if (! readReference())
                        return false;
                    break;
                case TextByte::end:
                    value = juce::String (juce::CharPointer_UTF8 (decoded.data()),
                                          juce::CharPointer_UTF8 (decoded.data() + decoded.size()));
                    return true;
                case TextByte::foreign:
                    return false;
            }
        }

        return false;
    }

    /** An entity or a decimal reference, as the writer writes them. */
    bool readReference()
    {
        const std::pair<const char*, char> entities[] = {{"&amp;", '&'}, {"&quot;", '"'}, {"&gt;", '>'}, {"&lt;", '<'}};

        for (const auto& [name, character] : entities)
        {
            const auto length = std::strlen (name);

            if (static_cast<size_t> (end - p) >= length && std::memcmp (p, name, length) == 0)
            {
                decoded += character;
                p += length;
                return true;
            }
        }

        return readDecimalReference();
    }

    /** "&#" and at most seven digits without leading zeros, as the writer
        writes a character (and as the bounded reader's subset allows). */
    bool readDecimalReference()
    {
        if (! skip ("&#") || p == end || *p < '1' || *p > '9')
            return false;

        juce::uint32 value = 0;
        int numDigits = 0;

        for (; p != end && *p >= '0' && *p <= '9' && numDigits < 7; ++p, ++numDigits)
            value = value * 10 + static_cast<juce::uint32> (*p - '0');

        if (p == end || *p != ';' || ! isReferable (value))
            return false;

        ++p;
        appendUtf8 (decoded, value);
        return true;
    }

    const char* p;
    const char* const end;
    std::string decoded;
};

/** A tweet's lists as they are read, kept between tweets for their storage. */
struct TweetLists
{
    juce::StringArray hashtags, urls, shortUrls;
};

template <size_t openingSize, size_t closingSize>
bool readField (LayoutCursor& in, const char (&opening)[openingSize], const char (&closingTag)[closingSize],
                juce::String& value)
{
    return in.skip (opening) && in.readTextElement (closingTag, value);
}

template <size_t openingSize, size_t closingSize>
bool readUser (LayoutCursor& in, const char (&opening)[openingSize], const char (&closing)[closingSize],
               twitter::TwitterUser& user)
{
    juce::String userId, name, screenName, profileImageUrl;

    if (! in.skip (opening) || ! readField (in, "\r\n      <user_id", "</user_id>", userId) ||
        ! readField (in, "\r\n      <name", "</name>", name) ||
        ! readField (in, "\r\n      <screen_name", "</screen_name>", screenName) ||
        ! readField (in, "\r\n      <profile_image_url", "</profile_image_url>", profileImageUrl) ||
        ! in.skip (closing))
        return false;

    user = {userId, name, screenName, profileImageUrl};
    return true;
}

/** "<name/>" for an empty list, or its items one to a line. */
template <size_t openingSize, size_t closingSize>
bool readList (LayoutCursor& in, const char (&opening)[openingSize], const char (&closing)[closingSize],
               juce::StringArray& items)
{
    items.clearQuick();

    if (! in.skip (opening))
        return false;

    if (in.skip ("/>"))
        return true;

    if (! in.skip (">"))
        return false;

    juce::String item;

    while (in.skip ("\r\n      <item"))
    {
        if (! in.readTextElement ("</item>", item))
            return false;

        items.add (item);
    }

    return in.skip (closing);
}

bool readTweet (LayoutCursor& in, twitter::Tweet& tweet, TweetLists& lists)
{
    juce::String id, text, source, date;
    twitter::TwitterUser fromUser, toUser;

    if (! readField (in, "\r\n    <id", "</id>", id) || ! readField (in, "\r\n    <text", "</text>", text) ||
        ! readField (in, "\r\n    <source", "</source>", source) ||
        ! readField (in, "\r\n    <date", "</date>", date) ||
        ! readUser (in, "\r\n    <from_user>", "\r\n    </from_user>", fromUser) ||
        ! readUser (in, "\r\n    <to_user>", "\r\n    </to_user>", toUser) ||
        ! readList (in, "\r\n    <hashtags", "\r\n    </hashtags>", lists.hashtags) ||
        ! readList (in, "\r\n    <urls", "\r\n    </urls>", lists.urls) ||
        ! readList (in, "\r\n    <short_urls", "\r\n    </short_urls>", lists.shortUrls) ||
        ! in.skip ("\r\n  </tweet>"))
        return false;

    // The streaming parser leaves a log whose URLs are out of step to the element tree.
    if (lists.urls.size() != lists.shortUrls.size())
        return false;

    tweet.setId (id);
    tweet.setText (text);
    tweet.setSource (source);
    tweet.setDate (date);
    tweet.setFromUser (fromUser);
    tweet.setToUser (toUser);

    for (const auto& hashtag : lists.hashtags)
        tweet.addHashtag (hashtag);

    for (int i = 0; i < lists.urls.size(); ++i)
        tweet.addUrl (lists.urls[i], lists.shortUrls[i]);

    return true;
}

std::optional<std::vector<twitter::Tweet>> readTweets (LayoutCursor& in)
{
    std::vector<twitter::Tweet> tweets;

    if (! in.skip ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<TweetLog"))
        return std::nullopt;

    if (in.skip ("/>\r\n"))
        return in.isAtEnd() ? std::make_optional (std::move (tweets)) : std::nullopt;

    if (! in.skip (">"))
        return std::nullopt;

    TweetLists lists;

    while (in.skip ("\r\n  <tweet>"))
    {
        twitter::Tweet tweet;

        if (! readTweet (in, tweet, lists))
            return std::nullopt;

        // A tweet without an id is no tweet, for the streaming parser too.
        if (tweet.getId().isNotEmpty())
            tweets.push_back (std::move (tweet));
    }

    if (! in.skip ("\r\n</TweetLog>\r\n") || ! in.isAtEnd())
        return std::nullopt;

    return tweets;
}
} // namespace

std::optional<std::vector<twitter::Tweet>> TweetLogLayoutReader::read (const void* bytes, size_t numBytes)
{
    // The streaming parser takes no more than this in one go.
    if (numBytes > static_cast<size_t> (std::numeric_limits<int>::max()))
        return std::nullopt;

    LayoutCursor in (static_cast<const char*> (bytes), numBytes);
    in.skip ("\xef\xbb\xbf");
    return readTweets (in);
}
} // namespace xTV200_twitter
