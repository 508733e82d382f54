#pragma once

#include "data/CurrentProgramData.h"
#include "data/PresetLibrary.h"

namespace xTV200_data
{
/** The preset program the current program is: the chosen preset program
    itself, or the one whose bytes a current library program equals (see
    ProgramPresetConnector). The sharing features name a program this way.
*/
struct CurrentPresetProgram
{
    /** Looks the current program up among the presets. */
    static CurrentPresetProgram find (const CurrentProgramData& current, const PresetLibrary& presets);

    bool found = false;
    int presetIndex = -1;
    int programIndex = -1;

    /** The preset's prefix; empty when nothing was found. */
    juce::String prefix;
};
} // namespace xTV200_data
