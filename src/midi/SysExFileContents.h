#pragma once

#include "data/LibraryData.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <utility>
#include <vector>

namespace xTV200_midi
{
/** What a .syx file holds for the synthesizer: program dumps with their
    numbers, current-program dumps in file order and the global data, each as
    decoded bytes, and how many other messages were passed over.
*/
class SysExFileContents final
{
public:
    /** How reading a file ended; on anything but ok nothing may be applied. */
    enum class Status
    {
        ok,
        cannotRead,          ///< the file could not be read or is too large
        nothingForSynthesizer,
        brokenMessage        ///< see getBrokenMessageOffset()
    };

    /** Why applying the contents to a library failed. */
    enum class ApplyResult
    {
        applied,
        notReadable,        ///< the contents' status is not ok
        tooFewSlots         ///< more current-program dumps than valid slots given for them
    };

    Status getStatus() const noexcept { return status; }

    /** The byte position (from 0) of the message that is broken. */
    size_t getBrokenMessageOffset() const noexcept { return brokenOffset; }

    const std::vector<std::pair<int, juce::MemoryBlock>>& getProgramDumps() const noexcept
    {
        return programDumps;
    }

    const std::vector<juce::MemoryBlock>& getCurrentProgramDumps() const noexcept { return currentPrograms; }
    const std::optional<juce::MemoryBlock>& getGlobalData() const noexcept { return globalData; }

    /** Messages for other devices, other messages of the synthesizer (requests,
        replies) and bytes outside any SysEx message, counted per message. */
    int getNumSkippedMessages() const noexcept { return numSkipped; }

    /** Program dumps go to their numbers, current-program dumps to slots in
        order (0-based, as many as there are dumps at least), the global data's
        favourites to the favourites. On any result but applied, library is
        untouched. */
    ApplyResult applyTo (xTV200_data::LibraryData& library, const std::vector<int>& slotsForCurrentPrograms) const;

    /** The programs applyTo() sets, counting a number dumped twice twice. */
    int getNumPrograms() const noexcept
    {
        return static_cast<int> (programDumps.size() + currentPrograms.size());
    }

private:
    friend class SysExFileReader;

    ApplyResult check (const std::vector<int>& slotsForCurrentPrograms) const;

    Status status = Status::cannotRead;
    size_t brokenOffset = 0;
    std::vector<std::pair<int, juce::MemoryBlock>> programDumps;
    std::vector<juce::MemoryBlock> currentPrograms;
    std::optional<juce::MemoryBlock> globalData;
    int numSkipped = 0;
};
} // namespace xTV200_midi
