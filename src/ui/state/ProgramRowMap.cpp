#include "ui/state/ProgramRowMap.h"

#include <algorithm>

namespace ui
{
ProgramRowMap::ProgramRowMap (int numSlotsToShow)
{
    rebuild (numSlotsToShow, nullptr);
}

void ProgramRowMap::rebuild (int numSlotsToShow, const std::function<bool (int)>& isShown)
{
    numSlots = std::max (0, numSlotsToShow);
    slots.clear();
    rows.assign (static_cast<size_t> (numSlots), -1);

    for (int slot = 0; slot < numSlots; ++slot)
    {
        if (isShown != nullptr && ! isShown (slot))
            continue;

        rows[static_cast<size_t> (slot)] = getNumRows();
        slots.push_back (slot);
    }
}

int ProgramRowMap::getSlot (int row) const
{
    return row >= 0 && row < getNumRows() ? slots[static_cast<size_t> (row)] : -1;
}

int ProgramRowMap::getRow (int slot) const
{
    return slot >= 0 && slot < numSlots ? rows[static_cast<size_t> (slot)] : -1;
}

std::vector<int> ProgramRowMap::toSlots (const std::vector<int>& rowsToMap) const
{
    std::vector<int> result;

    for (auto row : rowsToMap)
        if (const auto slot = getSlot (row); slot >= 0)
            result.push_back (slot);

    std::sort (result.begin(), result.end());
    result.erase (std::unique (result.begin(), result.end()), result.end());
    return result;
}

std::vector<int> ProgramRowMap::toRows (const std::vector<int>& slotsToMap) const
{
    std::vector<int> result;

    for (auto slot : slotsToMap)
        if (const auto row = getRow (slot); row >= 0)
            result.push_back (row);

    std::sort (result.begin(), result.end());
    result.erase (std::unique (result.begin(), result.end()), result.end());
    return result;
}

std::map<int, int> ProgramRowMap::toSlotPairs (const std::map<int, int>& rowPairs) const
{
    std::map<int, int> result;

    for (const auto& [first, second] : rowPairs)
        if (getSlot (first) >= 0 && getSlot (second) >= 0)
            result[getSlot (first)] = getSlot (second);

    return result;
}

int ProgramRowMap::getInsertSlot (int insertIndex) const
{
    if (insertIndex >= 0 && insertIndex < getNumRows())
        return getSlot (insertIndex);

    return slots.empty() ? numSlots : slots.back() + 1;
}
} // namespace ui
