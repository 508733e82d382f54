#include "ui/DebugProgramDescription.h"

#include "base/LocalizedText.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"

namespace xTV200_ui
{
namespace
{
juce::String toProgramNumber (int programIndex)
{
    return juce::String (programIndex + 1).paddedLeft ('0', 3);
}
} // namespace

juce::String describePresetProgram (const juce::String& prefix, int programIndex)
{
    return "[" + prefix + ":" + toProgramNumber (programIndex) + "]";
}

juce::String describeCurrentProgram()
{
    const auto& current = *xTV200_data::CurrentProgramData::getInstance();
    const auto name = current.getProgram().getName().trimEnd();

    switch (current.getMode())
    {
    case xTV200_data::CurrentProgramData::libraryProgram:
        return getLocalizedText ("DebugWindowLibraryProgram") + " " +
               toProgramNumber (current.getProgramIndex()) + ": " + name;

    case xTV200_data::CurrentProgramData::presetProgram:
    {
        const auto& presets = xTV200_data::DataCenter::getInstance()->getPresets();
        const auto& prefix = presets.getPreset (current.getPresetIndex()).getInformation().prefix;
        return getLocalizedText ("DebugWindowPresetProgram") + " " +
               describePresetProgram (prefix, current.getProgramIndex()) + ": " + name;
    }

    default:
        return getLocalizedText ("DebugWindowNoProgram");
    }
}
} // namespace xTV200_ui
