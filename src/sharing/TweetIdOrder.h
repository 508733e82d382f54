#pragma once

#include <juce_core/juce_core.h>

namespace xTV200_twitter
{
/** The order of tweet ids that the tweet log keeps: juce::String::compare()'s,
    character by character, which twitter::Tweet's operator< uses. Comparing
    ASCII bytes directly gives the same answer without decoding every
    character; anything else is left to the framework. Any thread.
*/
class TweetIdOrder final
{
public:
    /** Below 0, 0 or above 0 exactly when a.compare (b) is. */
    static int compare (const juce::String& a, const juce::String& b) noexcept;

    static bool isBefore (const juce::String& a, const juce::String& b) noexcept { return compare (a, b) < 0; }

    static bool isSame (const juce::String& a, const juce::String& b) noexcept { return compare (a, b) == 0; }

    TweetIdOrder() = delete;
};
} // namespace xTV200_twitter
