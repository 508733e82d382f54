#include "data/CurrentPresetProgram.h"

#include "data/ProgramPresetConnector.h"

namespace xTV200_data
{
CurrentPresetProgram CurrentPresetProgram::find (const CurrentProgramData& current,
                                                 const PresetLibrary& presets)
{
    CurrentPresetProgram result;

    if (current.getMode() == CurrentProgramData::presetProgram)
    {
        result.found = current.getPresetIndex() >= 0 && current.getPresetIndex() < presets.getNumPresets();
        result.presetIndex = current.getPresetIndex();
        result.programIndex = current.getProgramIndex();
    }
    else if (current.getMode() == CurrentProgramData::libraryProgram)
    {
        const ProgramPresetConnector connector (current.getProgram(), presets);
        result.found = connector.found;
        result.presetIndex = connector.presetIndex;
        result.programIndex = connector.programIndex;
    }

    if (result.found)
        result.prefix = presets.getPreset (result.presetIndex).getInformation().prefix;
    else
        result.presetIndex = result.programIndex = -1;

    return result;
}
} // namespace xTV200_data
