#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** "diff FILE NUMBER FILE NUMBER [--all] [--json]": two programs compared
    parameter by parameter through the parameter map, by default only the
    parameters that differ, one tab-separated line each: group, index,
    section, name, the first program's value and text, the second's, and
    "differs" or "same". Differences are no error.

    @param arguments  the arguments after the command's name
*/
int runDiffCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
} // namespace tolmvesk
