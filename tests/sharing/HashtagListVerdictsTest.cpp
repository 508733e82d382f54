#include "sharing/HashtagListVerdicts.h"
#include "sharing/TweetAnalyzer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using xTV200_twitter::HashtagListVerdicts;
using xTV200_twitter::TweetAnalyzer;

// More lists than the verdicts have room for, asked in turns and again, so
// that lists meet in one place: each answer is still its own list's.
TEST (HashtagListVerdicts, EachListGetsItsOwnVerdictHoweverManyAreAsked)
{
    const std::vector<juce::StringArray> kinds{
        {"TolmVeskLibrarian"},        {"synth", "pad"},
        {"pad", "tolmvesklibrarian"}, {},
        {"TolmVeskLibrarians"},       {"a\xc3\xa9", "TOLMVESKLIBRARIAN"}};
    std::vector<juce::StringArray> lists;

    for (int i = 0; i < 150; ++i)
        lists.push_back (kinds[static_cast<size_t> (i) % kinds.size()]);

    HashtagListVerdicts verdicts;

    for (int round = 0; round < 3; ++round)
    {
        for (size_t i = 0; i < lists.size(); i += static_cast<size_t> (round + 1))
        {
            const auto& list = lists[(i * 7 + static_cast<size_t> (round)) % lists.size()];
            EXPECT_EQ (verdicts.carriesLibrarianHashtag (list), TweetAnalyzer::hasLibrarianHashtag (list))
                << list.joinIntoString (",");
        }
    }
}
} // namespace
