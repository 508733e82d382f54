#pragma once

#include "data/ProgramData.h"

namespace test
{
/** A program named name (padded with blanks) whose sound is told apart by one byte. */
xTV200_data::ProgramData makeNamedProgram (const char* name, juce::uint8 soundByte);
} // namespace test
