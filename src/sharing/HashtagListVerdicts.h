#pragma once

#include <juce_core/juce_core.h>

#include <array>

namespace xTV200_twitter
{
/** Whether hashtag lists carry the librarian's hashtag, each list judged
    once: the tweets of a search page share a few lists between them.

    Lists are remembered by their address, so the verdicts hold only while
    every list judged lives on unchanged where it is: one page's worth, made
    fresh for each page. Message thread only, like the log that uses it.
*/
class HashtagListVerdicts final
{
public:
    /** TweetAnalyzer::hasLibrarianHashtag for the list, remembered. */
    bool carriesLibrarianHashtag (const juce::StringArray& hashtags);

private:
    struct Verdict final
    {
        const juce::StringArray* list = nullptr;
        bool carries = false;
    };

    // A page names about a dozen lists; one that finds its slot taken is
    // simply judged again.
    std::array<Verdict, 32> verdicts{};
};
} // namespace xTV200_twitter
