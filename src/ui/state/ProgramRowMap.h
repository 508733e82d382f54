#pragma once

#include <functional>
#include <map>
#include <vector>

namespace ui
{
/** Which library slot each row of the program list shows while a search
    filters it. Every row index the list hands on goes through here, so that
    the library only ever sees slots: with no filter row i is slot i, with one
    the rows are the matching slots in ascending order.

    A drag that moves rows to a gap in a filtered list moves the dragged slots
    to just before the slot of the row below the gap (after the last shown slot
    when dropped below the last row); the hidden slots keep their order around
    them, so the list shows the order the user dropped.
*/
class ProgramRowMap final
{
public:
    /** Shows every one of numSlots slots. */
    explicit ProgramRowMap (int numSlots = 0);

    /** Shows, in ascending order, the slots of 0 ... numSlots - 1 for which
        isShown is true; a null isShown shows them all. */
    void rebuild (int numSlots, const std::function<bool (int slot)>& isShown);

    int getNumSlots() const noexcept { return numSlots; }
    int getNumRows() const noexcept { return static_cast<int> (slots.size()); }
    bool isFiltered() const noexcept { return getNumRows() < numSlots; }

    /** The slot the row shows, or -1 for a row that is not there. */
    int getSlot (int row) const;

    /** The row that shows the slot, or -1 when it is hidden or not a slot. */
    int getRow (int slot) const;

    /** The slots of the rows that are there, ascending. */
    std::vector<int> toSlots (const std::vector<int>& rows) const;

    /** The rows of the slots that are shown, ascending. */
    std::vector<int> toRows (const std::vector<int>& slots) const;

    /** The pairs of rows as pairs of slots; a pair with a row that is not
        there is left out. */
    std::map<int, int> toSlotPairs (const std::map<int, int>& rowPairs) const;

    /** The gap between slots that the gap before row insertIndex stands for:
        the slot of that row, or one past the last shown slot for the gap
        below the last row. */
    int getInsertSlot (int insertIndex) const;

private:
    int numSlots = 0;
    std::vector<int> slots;
    std::vector<int> rows;
};
} // namespace ui
