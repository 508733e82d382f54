#pragma once

#include <juce_core/juce_core.h>

namespace xTV200_ui
{
/** How the debug window names programs: "[ABC:008]" for program 8 (counted
    from 1) of the preset with prefix ABC, as tweets refer to it. */
juce::String describePresetProgram (const juce::String& prefix, int programIndex);

/** The current program as the debug window names it: "Library program 001:
    NAME", "Preset program [ABC:008]: NAME", or that there is none. */
juce::String describeCurrentProgram();
} // namespace xTV200_ui
