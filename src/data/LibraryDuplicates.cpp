#include "data/LibraryDuplicates.h"

#include "data/DuplicateFinder.h"

#include <algorithm>

namespace xTV200_data
{
namespace
{
// The finder names its sources by text: the library is the empty text, an
// installed preset its index.
const juce::String librarySource;

LibraryDuplicates::Group toGroup (const DuplicateFinder::Group& found)
{
    LibraryDuplicates::Group group;

    for (const auto& copy : found.copies)
    {
        const auto presetIndex = copy.source == librarySource ? -1 : copy.source.getIntValue();
        group.push_back ({presetIndex, copy.index, copy.name, copy.renamed});
    }

    return group;
}

int getFirstLibrarySlot (const LibraryDuplicates::Group& group)
{
    for (const auto& copy : group)
        if (copy.isInLibrary())
            return copy.programIndex;

    return -1;
}
} // namespace

std::vector<LibraryDuplicates::Group> LibraryDuplicates::find (const LibraryData& library,
                                                                const PresetLibrary& presets)
{
    DuplicateFinder finder;

    for (int preset = 0; preset < presets.getNumPresets(); ++preset)
        for (int index = 0; index < PresetData::numPrograms; ++index)
            finder.add (juce::String (preset), index, presets.getPreset (preset).getProgram (index));

    for (int index = 0; index < LibraryData::numPrograms; ++index)
        finder.add (librarySource, index, library.getProgram (index));

    std::vector<Group> groups;

    for (const auto& found : finder.getDuplicates())
        if (auto group = toGroup (found); getFirstLibrarySlot (group) >= 0)
            groups.push_back (std::move (group));

    std::stable_sort (groups.begin(), groups.end(), [] (const Group& a, const Group& b) {
        return getFirstLibrarySlot (a) < getFirstLibrarySlot (b);
    });
    return groups;
}
} // namespace xTV200_data
