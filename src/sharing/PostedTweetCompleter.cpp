#include "sharing/PostedTweetCompleter.h"

#include <algorithm>
#include <ctime>
#include <iterator>

namespace xTV200_twitter
{
namespace
{
struct CodePointRange
{
    juce::juce_wchar first, last;
};

// The characters beyond ASCII that end a hashtag, in ascending order: spaces,
// controls, punctuation and symbols. Whatever lies between the ranges stays
// in the tag: letters, combining marks and digits of every script. No
// Unicode database is linked, so these are the blocks made of such
// characters, less the letters and marks inside them.
//
// A few punctuation marks inside the blocks are left to the tag because the
// service's own hashtags run on through them, so that the tags taken from
// a posted text are those a search later reports for the same tweet: the
// middle dot of Catalan words ("l·l"), the zero width non-joiner and joiner
// that shape Persian and Indic words, and the ditto mark, wave dash and
// full-width tilde of Japanese words.
//
// The few letters among the letterlike symbols and super- and subscripts
// (U+2100-U+214F, U+2070-U+209F) end a tag here; no tag the librarian looks
// for comes near them.
constexpr CodePointRange hashtagEnds[] = {
    {0x0080, 0x009f},   // C1 control characters
    {0x00a0, 0x00a9},   // no-break space, Latin-1 punctuation and symbols
    {0x00ab, 0x00b4},   //   (U+00AA, the feminine ordinal, is a letter)
    {0x00b6, 0x00b6},   //   (U+00B5, the micro sign, is a letter)
    {0x00b8, 0x00b9},   //   (U+00B7 is the middle dot)
    {0x00bb, 0x00bf},   //   (U+00BA, the masculine ordinal, is a letter)
    {0x00d7, 0x00d7},   // multiplication sign
    {0x00f7, 0x00f7},   // division sign
    {0x2000, 0x200b},   // spaces of typography, zero width space
    {0x200e, 0x20cf},   // general punctuation, super- and subscripts, currency
    {0x2100, 0x2bff},   // letterlike symbols, arrows, mathematics, box drawing, dingbats
                        //   (U+20D0-U+20FF are combining marks)
    {0x2e00, 0x2e7f},   // supplemental punctuation
    {0x3000, 0x3002},   // ideographic space, comma, full stop
    {0x3004, 0x3004},   //   (U+3003 is the ditto mark)
    {0x3008, 0x301b},   // CJK brackets (U+3005-U+3007 are letters)
    {0x301d, 0x3029},   //   (U+301C is the wave dash; U+3021-U+3029 are numerals)
    {0x3030, 0x3030},   // wavy dash (U+302A-U+302F are marks)
    {0x3036, 0x303a},   //   (U+3031-U+3035 are kana repeat marks)
    {0x303d, 0x303f},   //   (U+303B, U+303C are letters)
    {0xfe00, 0xfe0f},   // variation selectors: after a tag, emoji presentation
    {0xfe10, 0xfe1f},   // vertical forms
    {0xfe30, 0xfe6f},   // CJK compatibility forms, small form variants
    {0xfeff, 0xfeff},   // zero width no-break space
    {0xff00, 0xff0f},   // full-width ASCII punctuation: ! " # $ % & ' ( ) * + , - . /
    {0xff1a, 0xff20},   //   : ; < = > ? @
    {0xff3b, 0xff3e},   //   [ \ ] ^ (U+FF3F, the full-width low line, is an underscore)
    {0xff40, 0xff40},   //   `
    {0xff5b, 0xff5d},   //   { | } (U+FF5E is the full-width tilde)
    {0xff5f, 0xff65},   //   and the full- and half-width CJK brackets and marks after it
    {0xfff0, 0xffff},   // specials, among them the replacement character
    {0x1f000, 0x1faff}, // emoji and pictographs
    {0xe0000, 0xe007f}, // tags
};

constexpr bool areAscendingApart (const CodePointRange* range, const CodePointRange* end)
{
    for (; range != end; ++range)
        if (range->first > range->last || (range + 1 != end && range->last >= (range + 1)->first))
            return false;

    return true;
}

static_assert (areAscendingApart (std::begin (hashtagEnds), std::end (hashtagEnds)),
               "the search below needs the ranges in order, none overlapping");

bool endsHashtag (juce::juce_wchar c)
{
    const auto above = std::upper_bound (std::begin (hashtagEnds), std::end (hashtagEnds), c,
                                         [] (juce::juce_wchar code, const CodePointRange& range)
                                         { return code < range.first; });

    return above != std::begin (hashtagEnds) && c <= std::prev (above)->last;
}

bool isHashtagCharacter (juce::juce_wchar c)
{
    // ASCII by a fixed rule, not the C library's, whose idea of a letter
    // changes with the locale.
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';

    return ! endsHashtag (c);
}
} // namespace

PostedTweetCompleter::PostedTweetCompleter (const juce::String& accountUserId,
                                            const juce::String& accountScreenName)
    : userId (accountUserId)
    , screenName (accountScreenName)
{
}

twitter::Tweet PostedTweetCompleter::complete (const twitter::Tweet& posted, juce::Time postedAt) const
{
    auto tweet = posted;

    if (tweet.getHashtags().isEmpty())
        for (const auto& tag : findHashtags (tweet.getText()))
            tweet.addHashtag (tag);

    if (tweet.getFromUser().getUserId().isEmpty() && tweet.getFromUser().getScreenName().isEmpty())
    {
        auto author = tweet.getFromUser();
        author.setUserId (userId);
        author.setScreenName (screenName);
        author.setName (screenName);
        tweet.setFromUser (author);
    }

    if (tweet.getDate().isEmpty())
        tweet.setDate (formatDate (postedAt));

    return tweet;
}

juce::StringArray PostedTweetCompleter::findHashtags (const juce::String& text)
{
    juce::StringArray tags;

    for (auto rest = text.getCharPointer(); ! rest.isEmpty();)
    {
        if (rest.getAndAdvance() != '#')
            continue;

        const auto start = rest;

        while (! rest.isEmpty() && isHashtagCharacter (*rest))
            ++rest;

        if (rest != start)
            tags.add (juce::String (start, rest));
    }

    return tags;
}

juce::String PostedTweetCompleter::formatDate (juce::Time time)
{
    const auto seconds = static_cast<std::time_t> (time.toMilliseconds() / 1000);
    std::tm parts{};
    gmtime_r (&seconds, &parts);
    return juce::String::formatted ("%04d-%02d-%02dT%02d:%02d:%02d.000Z", parts.tm_year + 1900, parts.tm_mon + 1,
                                    parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
}
} // namespace xTV200_twitter
