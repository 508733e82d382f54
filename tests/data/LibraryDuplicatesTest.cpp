#include "data/LibraryDuplicates.h"
#include "support/NamedProgram.h"

#include <gtest/gtest.h>

using namespace xTV200_data;

namespace
{
class LibraryDuplicatesTest : public ::testing::Test
{
protected:
    // One installed bundle whose programs 10 and 20 sound the same as each
    // other (and as nothing in the library until a test puts it there), and
    // whose program 5 is the pad.
    void SetUp() override
    {
        PresetData bundle;
        bundle.getProgram (4) = test::makeNamedProgram ("Warm Pad", 1);
        bundle.getProgram (9) = test::makeNamedProgram ("Bell", 2);
        bundle.getProgram (19) = test::makeNamedProgram ("Bell Too", 2);
        presets.append (bundle);
    }

    std::vector<LibraryDuplicates::Group> find() const { return LibraryDuplicates::find (library, presets); }

    LibraryData library;
    PresetLibrary presets;
};

TEST_F (LibraryDuplicatesTest, ARenamedCopyOfAnInstalledProgramIsListedWithBothPlaces)
{
    library.getProgram (11) = test::makeNamedProgram ("My Pad", 1);

    const auto groups = find();
    ASSERT_EQ (groups.size(), 1u);
    ASSERT_EQ (groups[0].size(), 2u);

    const auto& preset = groups[0][0];
    EXPECT_EQ (preset.presetIndex, 0);
    EXPECT_EQ (preset.programIndex, 4);
    EXPECT_EQ (preset.name, "Warm Pad    ");
    EXPECT_FALSE (preset.renamed);

    const auto& copy = groups[0][1];
    EXPECT_TRUE (copy.isInLibrary());
    EXPECT_EQ (copy.programIndex, 11);
    EXPECT_EQ (copy.name, "My Pad      ");
    EXPECT_TRUE (copy.renamed);
}

TEST_F (LibraryDuplicatesTest, IdenticalCopiesWithinTheLibraryAreOneGroup)
{
    library.getProgram (3) = test::makeNamedProgram ("Brass", 7);
    library.getProgram (250) = test::makeNamedProgram ("Brass", 7);

    const auto groups = find();
    ASSERT_EQ (groups.size(), 1u);
    ASSERT_EQ (groups[0].size(), 2u);
    EXPECT_EQ (groups[0][0].programIndex, 3);
    EXPECT_EQ (groups[0][1].programIndex, 250);
    EXPECT_TRUE (groups[0][1].isInLibrary());
    EXPECT_FALSE (groups[0][1].renamed);
}

TEST_F (LibraryDuplicatesTest, OneByteOfSoundApartIsNoDuplicate)
{
    auto pad = test::makeNamedProgram ("Warm Pad", 1);
    pad.setByte (150, static_cast<juce::uint8> (pad.getByte (150) ^ 1));
    library.getProgram (0) = pad;
    library.getProgram (1) = test::makeNamedProgram ("Warm Pad", 1);
    library.getProgram (1).setByte (
        ProgramData::numBytes - 1,
        static_cast<juce::uint8> (library.getProgram (1).getByte (ProgramData::numBytes - 1) ^ 0x80));

    EXPECT_TRUE (find().empty());
}

TEST_F (LibraryDuplicatesTest, ASoundOnlyThePresetsHoldTwiceIsListedOnceTheLibraryHoldsIt)
{
    EXPECT_TRUE (find().empty()) << "the bundle's two bells alone are not the library's concern";

    library.getProgram (40) = test::makeNamedProgram ("Bell", 2);

    const auto groups = find();
    ASSERT_EQ (groups.size(), 1u);
    ASSERT_EQ (groups[0].size(), 3u);
    EXPECT_EQ (groups[0][0].programIndex, 9);
    EXPECT_EQ (groups[0][1].programIndex, 19);
    EXPECT_TRUE (groups[0][1].renamed);
    EXPECT_EQ (groups[0][2].programIndex, 40);
    EXPECT_FALSE (groups[0][2].renamed);
}

TEST_F (LibraryDuplicatesTest, GroupsFollowTheLibrarySlots)
{
    library.getProgram (200) = test::makeNamedProgram ("Warm Pad", 1);
    library.getProgram (7) = test::makeNamedProgram ("Lead", 9);
    library.getProgram (8) = test::makeNamedProgram ("Lead", 9);

    const auto groups = find();
    ASSERT_EQ (groups.size(), 2u);
    EXPECT_EQ (groups[0][0].programIndex, 7);
    EXPECT_EQ (groups[1][0].presetIndex, 0) << "the pad's group comes second, for its slot 201";
    EXPECT_EQ (groups[1][1].programIndex, 200);
}
} // namespace
