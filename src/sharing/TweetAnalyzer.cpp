#include "sharing/TweetAnalyzer.h"

#include "base/AtoiRule.h"

#include <algorithm>
#include <limits>

namespace xTV200_twitter
{
TweetAnalyzer::TweetAnalyzer (const twitter::Tweet& tweet)
{
    if (! hasLibrarianHashtag (tweet))
        return;

    // Each group read overwrites the one before, so the last "[" that has
    // anything after it decides; its group ends at the next "]" or with the
    // text. (A "[" never occurs inside a longer UTF-8 sequence.)
    const auto& text = tweet.getText();
    const auto* bytes = text.toRawUTF8();
    const auto* end = bytes + text.getNumBytesAsUTF8();

    for (auto open = (end - bytes) - 2; open >= 0; --open)
    {
        if (bytes[open] == '[')
        {
            const auto* group = bytes + open + 1;
            readGroup (group, std::find (group, end, ']'));
            return;
        }
    }
}

bool TweetAnalyzer::hasLibrarianHashtag (const twitter::Tweet& tweet)
{
    for (const auto& tag : tweet.getHashtags())
        if (tag.equalsIgnoreCase (hashtag))
            return true;

    return false;
}

void TweetAnalyzer::readGroup (const char* start, const char* end)
{
    const auto* colon = std::find (start, end, ':');
    presetPrefix = juce::String::fromUTF8 (start, static_cast<int> (colon - start));

    // parseAtoiRule clamps to the int range, so only its lowest value could
    // overflow when one is taken away.
    const auto number =
        colon != end ? parseAtoiRule (juce::String::fromUTF8 (colon + 1, static_cast<int> (end - colon - 1))) : 0;
    programIndex = number > std::numeric_limits<int>::min() ? number - 1 : number;
    recognised = true;
}
} // namespace xTV200_twitter
