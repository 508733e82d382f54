#pragma once

#include "data/ProgramData.h"

#include <map>
#include <vector>

namespace xTV200_data
{
/** Finds programs with the same sound among any number of libraries and
    presets: the same bytes apart from the name (see getSoundFingerprint).

    Programs are added one by one with where they are; the initial program's
    sound, which fills every unused slot, is not counted, so empty slots do
    not show as duplicates of each other.
*/
class DuplicateFinder final
{
public:
    /** One copy of a sound. */
    struct Copy
    {
        juce::String source; // the file (or library) as the caller names it
        int index = 0;       // 0-based program index in the source
        juce::String name;
        juce::String hash;   // the program's own hash, name included

        /** False when this copy's bytes equal the group's first copy's, name
            included; true when only the name tells them apart. */
        bool renamed = false;
    };

    /** Two or more copies of one sound, in the order they were added. */
    struct Group
    {
        juce::String fingerprint;
        std::vector<Copy> copies;
    };

    DuplicateFinder() = default;

    void add (const juce::String& source, int index, const ProgramData& program);

    /** Every sound added more than once, in the order its first copy was added. */
    std::vector<Group> getDuplicates() const;

private:
    std::vector<Group> sounds;
    std::map<juce::String, std::size_t> soundIndexes;
};
} // namespace xTV200_data
