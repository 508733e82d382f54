#include "sharing/TweetAnalyzer.h"

#include "base/AtoiRule.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

namespace xTV200_twitter
{
namespace
{
constexpr bool isAsciiLetters (std::string_view word)
{
    for (const auto c : word)
        if (! ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;

    return true;
}
} // namespace

TweetAnalyzer::TweetAnalyzer (const twitter::Tweet& tweet)
    : TweetAnalyzer (tweet, {})
{
}

TweetAnalyzer::TweetAnalyzer (const twitter::Tweet& tweet, const juce::String& knownPrefix)
    : TweetAnalyzer (tweet, knownPrefix, hasLibrarianHashtag (tweet))
{
}

TweetAnalyzer::TweetAnalyzer (const twitter::Tweet& tweet, const juce::String& knownPrefix,
                              bool carriesLibrarianHashtag)
{
    if (! carriesLibrarianHashtag)
        return;

    // Each group read overwrites the one before, so the last "[" that has
    // anything after it decides; its group ends at the next "]" or with the
    // text. (A "[" never occurs inside a longer UTF-8 sequence.)
    const auto& text = tweet.getText();
    const auto* bytes = text.toRawUTF8();
    const auto* end = bytes + std::strlen (bytes);

    if (end - bytes < 2)
        return;

    if (const auto* open = static_cast<const char*> (memrchr (bytes, '[', static_cast<size_t> (end - bytes) - 1)))
        readGroup (open + 1, std::find (open + 1, end, ']'), knownPrefix);
}

bool TweetAnalyzer::hasLibrarianHashtag (const twitter::Tweet& tweet)
{
    return hasLibrarianHashtag (tweet.getHashtags());
}

bool TweetAnalyzer::hasLibrarianHashtag (const juce::StringArray& hashtags)
{
    for (const auto& tag : hashtags)
        if (isLibrarianHashtag (tag))
            return true;

    return false;
}

bool TweetAnalyzer::isLibrarianHashtag (const juce::String& tag)
{
    // The word is all ASCII letters, so an ASCII byte is the letter in either
    // case exactly when it is once the case bit is set. A tag with any other
    // character (some fold into ASCII letters) is left to the framework.
    constexpr std::string_view word (hashtag);
    static_assert (isAsciiLetters (word));
    const auto* bytes = tag.toRawUTF8();

    for (size_t i = 0; i <= word.size(); ++i)
    {
        const auto c = static_cast<unsigned char> (bytes[i]);
        const auto expected = i < word.size() ? static_cast<unsigned char> (word[i] | 0x20) : 0;

        if ((i < word.size() ? (c | 0x20) : c) != expected)
            return c >= 0x80 && tag.equalsIgnoreCase (hashtag);
    }

    return true;
}

namespace
{
/** True when the bytes are ASCII and those of text: the framework makes of
    ASCII bytes exactly that text (other bytes it may decode and encode anew). */
bool isAsciiText (const char* start, const char* end, const juce::String& text)
{
    const auto* known = text.toRawUTF8();

    for (; start != end; ++start, ++known)
        if (static_cast<unsigned char> (*start) >= 0x80 || *start != *known)
            return false;

    return *known == 0;
}
} // namespace

void TweetAnalyzer::readGroup (const char* start, const char* end, const juce::String& knownPrefix)
{
    const auto* colon = std::find (start, end, ':');
    presetPrefix = isAsciiText (start, colon, knownPrefix)
                       ? knownPrefix
                       : juce::String::fromUTF8 (start, static_cast<int> (colon - start));

    // parseAtoiRule clamps to the int range, so only its lowest value could
    // overflow when one is taken away.
    const auto number = colon != end ? parseAtoiRule (colon + 1, end) : 0;
    programIndex = number > std::numeric_limits<int>::min() ? number - 1 : number;
    recognised = true;
}
} // namespace xTV200_twitter
