#include "data/DuplicateFinder.h"
#include "data/ProgramComparison.h"
#include "data/ProgramSearch.h"
#include "data/SoundFingerprint.h"

#include <gtest/gtest.h>

using namespace xTV200_data;

namespace
{
/** The initial program named name (padded with blanks), in a category
    (0 Synth, 1 Lead, 2 Bass...), with a sound byte of its own and its texts. */
ProgramData makeProgram (const char* name, int category, juce::uint8 soundByte = 7,
                         const juce::String& programmer = {}, const juce::String& comment = {})
{
    ProgramData program;
    const auto length = std::strlen (name);

    for (int i = 0; i < ProgramData::nameLength; ++i)
        program.setByte (i, static_cast<juce::uint8> (static_cast<std::size_t> (i) < length ? name[i] : ' '));

    program.setByte (ProgramData::categoryByte, static_cast<juce::uint8> (category));
    program.setByte (300, soundByte);
    program.getInformation().programmer = programmer;
    program.getInformation().comment = comment;
    return program;
}

struct SearchCase
{
    const char* label;
    ProgramSearch search;
    bool matches;
};

class ProgramSearchTest : public ::testing::TestWithParam<SearchCase>
{
};

const ProgramData searchedProgram = makeProgram ("Warm Pad", 1, 7, "Ann Lee", "slow attack");

TEST_P (ProgramSearchTest, MatchesEveryFieldWithoutRegardToCase)
{
    const auto& testCase = GetParam();
    EXPECT_EQ (testCase.search.matches (searchedProgram), testCase.matches) << testCase.label;
}

ProgramSearch withText (const char* text)
{
    ProgramSearch search;
    search.text = text;
    return search;
}

ProgramSearch withFields (const char* name, const char* category, const char* programmer, const char* comment)
{
    ProgramSearch search;
    search.name = name;
    search.category = category;
    search.programmer = programmer;
    search.comment = comment;
    return search;
}

INSTANTIATE_TEST_SUITE_P (
    Fields, ProgramSearchTest,
    ::testing::Values (SearchCase {"nothing asked", {}, true},
                       SearchCase {"text in name", withText ("warm"), true},
                       SearchCase {"text in category", withText ("LEAD"), true},
                       SearchCase {"text in programmer", withText ("lee"), true},
                       SearchCase {"text in comment", withText ("Attack"), true},
                       SearchCase {"text blanks ignored", withText ("  pad "), true},
                       SearchCase {"text nowhere", withText ("bass"), false},
                       SearchCase {"name", withFields ("PAD", "", "", ""), true},
                       SearchCase {"name is not the comment", withFields ("slow", "", "", ""), false},
                       SearchCase {"category whole name", withFields ("", "lead", "", ""), true},
                       SearchCase {"category part is no match", withFields ("", "lea", "", ""), false},
                       SearchCase {"other category", withFields ("", "Synth", "", ""), false},
                       SearchCase {"programmer", withFields ("", "", "ann", ""), true},
                       SearchCase {"programmer is not the name", withFields ("", "", "warm", ""), false},
                       SearchCase {"comment", withFields ("", "", "", "SLOW"), true},
                       SearchCase {"comment is not the programmer", withFields ("", "", "", "ann"), false},
                       SearchCase {"all fields match", withFields ("warm", "Lead", "Lee", "attack"), true},
                       SearchCase {"one field of all fails", withFields ("warm", "Lead", "Lee", "fast"), false}));

TEST (ProgramSearch, IsEmptyOnlyWithoutWords)
{
    EXPECT_TRUE (ProgramSearch().isEmpty());
    EXPECT_TRUE (withText ("   ").isEmpty());
    EXPECT_FALSE (withText ("a").isEmpty());
    EXPECT_FALSE (withFields ("", "", "", "x").isEmpty());
}

TEST (SoundFingerprint, LeavesOutTheNameButNothingElse)
{
    const auto original = makeProgram ("Warm Pad", 0);
    auto renamed = original;
    renamed.setByte (0, 'X');
    auto changed = original;
    changed.setByte (200, static_cast<juce::uint8> (changed.getByte (200) + 1));
    auto recategorised = original;
    recategorised.setByte (ProgramData::categoryByte, 3);

    EXPECT_NE (renamed.getHash(), original.getHash());
    EXPECT_EQ (getSoundFingerprint (renamed), getSoundFingerprint (original));
    EXPECT_NE (getSoundFingerprint (changed), getSoundFingerprint (original));
    EXPECT_NE (getSoundFingerprint (recategorised), getSoundFingerprint (original));
}

TEST (DuplicateFinder, GroupsCopiesAcrossAndWithinSourcesAndTellsRenamedFromIdentical)
{
    const auto pad = makeProgram ("Warm Pad", 0, 1);
    auto padOneByteOff = pad;
    padOneByteOff.setByte (150, static_cast<juce::uint8> (pad.getByte (150) ^ 1));

    DuplicateFinder finder;
    finder.add ("a.tvlib", 0, pad);
    finder.add ("a.tvlib", 1, makeProgram ("Bass", 2, 2));
    finder.add ("a.tvlib", 2, makeProgram ("Pad Copy", 0, 1));
    finder.add ("a.tvlib", 3, padOneByteOff);
    finder.add ("a.tvlib", 4, ProgramData());
    finder.add ("b.tvpreset", 9, pad);
    finder.add ("b.tvpreset", 10, ProgramData());

    const auto groups = finder.getDuplicates();
    ASSERT_EQ (groups.size(), 1u);
    EXPECT_EQ (groups[0].fingerprint, getSoundFingerprint (pad));

    const auto& copies = groups[0].copies;
    ASSERT_EQ (copies.size(), 3u);
    EXPECT_EQ (copies[0].source, "a.tvlib");
    EXPECT_EQ (copies[0].index, 0);
    EXPECT_EQ (copies[1].index, 2);
    EXPECT_EQ (copies[1].name, "Pad Copy    ");
    EXPECT_TRUE (copies[1].renamed);
    EXPECT_EQ (copies[2].source, "b.tvpreset");
    EXPECT_EQ (copies[2].index, 9);
    EXPECT_FALSE (copies[2].renamed);
}

TEST (ProgramComparison, ShowsExactlyTheChangedParameters)
{
    const auto first = makeProgram ("Warm Pad", 0);
    auto second = first;
    second.setByte (1, 'o');                               // name character 2
    second.setByte (ProgramData::categoryByte, 2);         // category

    const auto differences = compareProgramParameters (first, second, true);
    ASSERT_EQ (differences.size(), 2u);
    EXPECT_EQ (differences[0].first.id, ParameterId (0, 1));
    EXPECT_EQ (differences[0].first.text, "a");
    EXPECT_EQ (differences[0].second.text, "o");
    EXPECT_EQ (differences[1].first.id, ParameterId (0, 12));
    EXPECT_EQ (differences[1].first.text, "Synth");
    EXPECT_EQ (differences[1].second.text, "Bass");

    const auto everything = compareProgramParameters (first, second, false);
    EXPECT_EQ (everything.size(), listProgramParameters ({first.getBytes(), ProgramData::numBytes}).size());
    EXPECT_EQ (std::count_if (everything.begin(), everything.end(), [] (const auto& c) { return c.differs(); }), 2);
    EXPECT_TRUE (compareProgramParameters (first, first, true).empty());
}
} // namespace
