#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** tolmvesk write IN.tvlib [--programs LIST] [--verify] [port options]:
    writes the whole library (programs and favourites), or only the listed
    programs, into the synthesizer; with --verify reads the written programs
    back and fails when any differs. */
int runWriteCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
} // namespace tolmvesk
