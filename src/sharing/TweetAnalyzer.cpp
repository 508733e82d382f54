#include "sharing/TweetAnalyzer.h"

#include "base/AtoiRule.h"

#include <limits>

namespace xTV200_twitter
{
TweetAnalyzer::TweetAnalyzer (const twitter::Tweet& tweet)
{
    if (! hasLibrarianHashtag (tweet))
        return;

    auto rest = tweet.getText();

    for (auto open = rest.indexOfChar ('['); open >= 0; open = rest.indexOfChar ('['))
    {
        rest = rest.substring (open + 1);

        if (rest.isEmpty())
            break;

        const auto close = rest.indexOfChar (']');
        readGroup (close >= 0 ? rest.substring (0, close) : rest);
    }
}

bool TweetAnalyzer::hasLibrarianHashtag (const twitter::Tweet& tweet)
{
    for (const auto& tag : tweet.getHashtags())
        if (tag.equalsIgnoreCase (hashtag))
            return true;

    return false;
}

void TweetAnalyzer::readGroup (const juce::String& group)
{
    const auto colon = group.indexOfChar (':');
    presetPrefix = colon >= 0 ? group.substring (0, colon) : group;

    // parseAtoiRule clamps to the int range, so only its lowest value could
    // overflow when one is taken away.
    const auto number = colon >= 0 ? parseAtoiRule (group.substring (colon + 1)) : 0;
    programIndex = number > std::numeric_limits<int>::min() ? number - 1 : number;
    recognised = true;
}
} // namespace xTV200_twitter
