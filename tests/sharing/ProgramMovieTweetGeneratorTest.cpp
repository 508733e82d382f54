// The text of a tweet about a preset program: its fixed beginning and end,
// and the lengths the tweet dialog and the service count.

#include "sharing/ProgramMovieTweetGenerator.h"
#include "sharing/SharingFixtures.h"
#include "sharing/TweetAnalyzer.h"

#include <gtest/gtest.h>

namespace
{
using xTV200_twitter::ProgramMovieTweetGenerator;

xTV200_data::PresetLibrary makePresets()
{
    xTV200_data::PresetData preset;
    preset.getInformation().prefix = "LEAD";
    const char name[] = "Lead   ";
    preset.getProgram (6).setBytes (name, sizeof (name) - 1);
    preset.getProgram (0).setBytes (" Soft pad", 9);
    preset.getProgram (299).setBytes ("Last", 4);

    xTV200_data::PresetLibrary presets;
    presets.append (xTV200_data::PresetData());
    presets.append (preset);
    return presets;
}

struct ComposeCase
{
    int programIndex;
    const char* prefix;
    const char* suffix;
};

class ProgramTweetText : public ::testing::TestWithParam<ComposeCase>
{
};

TEST_P (ProgramTweetText, NamesTheProgramAndReferencesItsSlot)
{
    const auto& c = GetParam();
    const auto presets = makePresets();
    const ProgramMovieTweetGenerator generator (presets, 1, c.programIndex);

    EXPECT_EQ (generator.getPrefix(), c.prefix);
    EXPECT_EQ (generator.getSuffix(), c.suffix);
    EXPECT_EQ (generator.getFixedLength(),
               juce::String (c.prefix).length() + juce::String (c.suffix).length());
    EXPECT_EQ (generator.compose ("Sounds great!"), juce::String (c.prefix) + "Sounds great!" + c.suffix);
}

INSTANTIATE_TEST_SUITE_P (
    Programs, ProgramTweetText,
    ::testing::Values (ComposeCase{6, "[TolmVESK's \"Lead\" sound] ", " [LEAD:007] #TolmVeskLibrarian"},
                       ComposeCase{0, "[TolmVESK's \"Soft pad\" sound] ", " [LEAD:001] #TolmVeskLibrarian"},
                       ComposeCase{299, "[TolmVESK's \"Last\" sound] ", " [LEAD:300] #TolmVeskLibrarian"}));

TEST (ProgramMovieTweetGenerator, WritesWhatTheSearchReadsBack)
{
    const auto presets = makePresets();

    for (int programIndex : {0, 6, 41, 299})
    {
        const ProgramMovieTweetGenerator generator (presets, 1, programIndex);
        auto tweet = test::makeSharedTweet (1, generator.compose ("My [own] words [x:5]"));
        const xTV200_twitter::TweetAnalyzer analyzer (tweet);

        ASSERT_TRUE (analyzer.isRecognised());
        EXPECT_EQ (analyzer.getPresetPrefix(), "LEAD");
        EXPECT_EQ (analyzer.getProgramIndex(), programIndex);
    }
}

TEST (ProgramMovieTweetGenerator, CountsTheCharactersLeftAndRefusesEmptyOrLongTweets)
{
    const auto presets = makePresets();
    const ProgramMovieTweetGenerator generator (presets, 1, 6);
    const auto fixed = generator.getFixedLength();
    const auto ofLength = [] (int n) { return juce::String::repeatedString ("a", n); };

    EXPECT_EQ (generator.getCharactersLeft ({}), 140 - fixed);
    EXPECT_EQ (generator.getCharactersLeft (ofLength (140 - fixed + 5)), -5);
    EXPECT_EQ (generator.getCharactersLeft ("see https://example.com/a/very/long/path"), 140 - fixed - 40);

    EXPECT_TRUE (generator.isRefused ({}));
    EXPECT_FALSE (generator.isRefused (ofLength (799 - fixed)));
    EXPECT_TRUE (generator.isRefused (ofLength (800 - fixed)));
}

struct ServiceLengthCase
{
    const char* text;
    int length;
};

class ServiceLength : public ::testing::TestWithParam<ServiceLengthCase>
{
};

TEST_P (ServiceLength, CountsEveryUrlAsTwentyThree)
{
    EXPECT_EQ (ProgramMovieTweetGenerator::countServiceLength (juce::String::fromUTF8 (GetParam().text)),
               GetParam().length)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P (
    Texts, ServiceLength,
    ::testing::Values (ServiceLengthCase{"", 0}, ServiceLengthCase{"plain words", 11},
                       ServiceLengthCase{"https://example.com/a/very/long/path/that/goes/on/and/on", 23},
                       ServiceLengthCase{"x http://a.b y", 2 + 23 + 2},
                       ServiceLengthCase{"HTTPS://A.B\thttps://c.d", 23 + 1 + 23},
                       ServiceLengthCase{"https:/ not a url", 17},
                       ServiceLengthCase{"\xe9\x9f\xb3 https://a.b", 2 + 23}));

TEST (ProgramMovieTweetGenerator, ServiceLengthOfAComposedTweet)
{
    const auto presets = makePresets();
    const ProgramMovieTweetGenerator generator (presets, 1, 6);

    EXPECT_EQ (generator.getServiceLength ("https://example.com/a/very/long/path/that/goes/on"),
               generator.getFixedLength() + 23);
}
} // namespace
