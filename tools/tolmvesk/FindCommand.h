#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** "find FILE... [--text WORD] [--name WORD] [--category NAME]
    [--programmer WORD] [--comment WORD] [--json]": the programs of libraries,
    presets and program files that match every word given (see
    xTV200_data::ProgramSearch), one tab-separated line each: file, number,
    name, category. Finding nothing is no error.

    @param arguments  the arguments after the command's name
*/
int runFindCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
} // namespace tolmvesk
