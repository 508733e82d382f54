#include "ui/state/ProgramRowMap.h"

#include <gtest/gtest.h>

namespace
{
using ui::ProgramRowMap;
using Slots = std::vector<int>;

/** Ten slots of which 2, 5, 6 and 9 are shown. */
ProgramRowMap makeFiltered()
{
    ProgramRowMap map;
    map.rebuild (10, [] (int slot) { return slot == 2 || slot == 5 || slot == 6 || slot == 9; });
    return map;
}

TEST (ProgramRowMapTest, WithoutAFilterEveryRowIsItsSlot)
{
    const ProgramRowMap map (300);

    EXPECT_EQ (map.getNumRows(), 300);
    EXPECT_FALSE (map.isFiltered());
    for (int i : { 0, 56, 299 })
    {
        EXPECT_EQ (map.getSlot (i), i);
        EXPECT_EQ (map.getRow (i), i);
    }
    EXPECT_EQ (map.getInsertSlot (300), 300);
}

TEST (ProgramRowMapTest, AFilteredListShowsTheMatchingSlotsInOrder)
{
    const auto map = makeFiltered();

    EXPECT_TRUE (map.isFiltered());
    EXPECT_EQ (map.getNumRows(), 4);

    const Slots expectedSlots { 2, 5, 6, 9 };
    for (int row = 0; row < 4; ++row)
    {
        EXPECT_EQ (map.getSlot (row), expectedSlots[(size_t) row]) << row;
        EXPECT_EQ (map.getRow (expectedSlots[(size_t) row]), row) << row;
    }
}

TEST (ProgramRowMapTest, RowsAndSlotsOutsideTheListMapToNothing)
{
    const auto map = makeFiltered();

    for (int row : { -1, 4, 300 })
        EXPECT_EQ (map.getSlot (row), -1) << row;
    for (int slot : { -1, 0, 3, 10, 300 })
        EXPECT_EQ (map.getRow (slot), -1) << slot;
}

TEST (ProgramRowMapTest, ListsOfRowsAndSlotsKeepOnlyWhatIsShown)
{
    const auto map = makeFiltered();

    EXPECT_EQ (map.toSlots ({ 3, 0, 7, -1, 1 }), (Slots { 2, 5, 9 }));
    EXPECT_EQ (map.toRows ({ 9, 0, 5, 3, 42 }), (Slots { 1, 3 }));
    EXPECT_TRUE (map.toSlots ({}).empty());
}

TEST (ProgramRowMapTest, PairsOfRowsBecomePairsOfSlots)
{
    const auto map = makeFiltered();

    const std::map<int, int> rowPairs { { 2, 0 }, { 3, 1 }, { 4, 2 } };
    EXPECT_EQ (map.toSlotPairs (rowPairs), (std::map<int, int> { { 6, 2 }, { 9, 5 } }));
}

TEST (ProgramRowMapTest, AGapBetweenRowsStandsForTheSlotOfTheRowBelowIt)
{
    const auto map = makeFiltered();

    struct Case
    {
        int insertIndex, slot;
    };
    for (const auto& c : { Case { 0, 2 }, Case { 1, 5 }, Case { 3, 9 }, Case { 4, 10 } })
        EXPECT_EQ (map.getInsertSlot (c.insertIndex), c.slot) << c.insertIndex;

    ProgramRowMap lastHidden;
    lastHidden.rebuild (10, [] (int slot) { return slot < 4; });
    EXPECT_EQ (lastHidden.getInsertSlot (4), 4) << "below the last row is just after its slot";
}

TEST (ProgramRowMapTest, ANewFilterReplacesTheOldOne)
{
    auto map = makeFiltered();

    map.rebuild (10, [] (int slot) { return slot == 3; });
    EXPECT_EQ (map.getNumRows(), 1);
    EXPECT_EQ (map.getRow (2), -1);
    EXPECT_EQ (map.getRow (3), 0);

    map.rebuild (10, [] (int) { return false; });
    EXPECT_EQ (map.getNumRows(), 0);
    EXPECT_EQ (map.getInsertSlot (0), 10);

    map.rebuild (10, nullptr);
    EXPECT_FALSE (map.isFiltered());
}
} // namespace
