#include "sharing/HashtagListVerdicts.h"

#include "sharing/TweetAnalyzer.h"

#include <cstdint>

namespace xTV200_twitter
{
bool HashtagListVerdicts::carriesLibrarianHashtag (const juce::StringArray& hashtags)
{
    // Lists lie at least a few words apart; the low bits say nothing.
    const auto address = reinterpret_cast<std::uintptr_t> (&hashtags);
    auto& verdict = verdicts[(address >> 4) % verdicts.size()];

    if (verdict.list != &hashtags)
        verdict = {&hashtags, TweetAnalyzer::hasLibrarianHashtag (hashtags)};

    return verdict.carries;
}
} // namespace xTV200_twitter
