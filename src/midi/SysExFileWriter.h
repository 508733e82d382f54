#pragma once

#include "data/LibraryData.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace xTV200_midi
{
/** Makes .syx files: the synthesizer's dumps one after the other, on channel
    1, each a whole message from F0 to F7, as MIDI tools send them. */
class SysExFileWriter final
{
public:
    static constexpr int familyId = 0x0118;

    SysExFileWriter() = delete;

    /** The messages a library write sends: the 300 program dumps in order and
        the global data dump with the library's favourites. A library holds no
        other global settings, so the rest of that block is zero. */
    static juce::MemoryBlock createLibraryDumps (const xTV200_data::LibraryData& library);

    /** Program dumps of the listed programs (0-299), each with its number. */
    static juce::MemoryBlock createProgramDumps (const xTV200_data::LibraryData& library,
                                                 const std::vector<int>& programNumbers);

    /** Current-program dumps of the listed programs, in list order. */
    static juce::MemoryBlock createCurrentProgramDumps (const xTV200_data::LibraryData& library,
                                                        const std::vector<int>& programNumbers);

    /** Replaces file with bytes atomically; returns a file write result code. */
    static int write (const juce::File& file, const juce::MemoryBlock& bytes);
};
} // namespace xTV200_midi
