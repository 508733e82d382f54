#pragma once

#include "data/LibraryData.h"
#include "data/PresetLibrary.h"

#include <vector>

namespace xTV200_data
{
/** The sounds the library holds more than once, or holds as an installed
    preset does too (the same bytes apart from the name; see DuplicateFinder).

    A sound that only the installed presets hold twice is left out: the
    bundles cannot be edited, so the musician can do nothing about it, and
    the factory bundle alone would fill the list with sounds that have nothing
    to do with the library.

    Within a group the installed presets' copies come first (in installation
    and program order), then the library's by slot: the first copy is the one
    the others are compared with, so a library program copied from a preset
    and then renamed is the renamed one. Groups are in the order of their
    first library slot.
*/
class LibraryDuplicates final
{
public:
    struct Copy
    {
        int presetIndex = -1; // the installed preset, or -1 for the library
        int programIndex = 0; // 0-based
        juce::String name;

        /** False for the group's first copy and for copies of the same bytes,
            name included; true when only the name tells this copy apart. */
        bool renamed = false;

        bool isInLibrary() const noexcept { return presetIndex < 0; }
    };

    using Group = std::vector<Copy>;

    static std::vector<Group> find (const LibraryData& library, const PresetLibrary& presets);
};
} // namespace xTV200_data
