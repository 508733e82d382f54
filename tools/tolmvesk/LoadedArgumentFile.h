#pragma once

#include "tolmvesk/LoadedFile.h"

#include <ostream>

namespace tolmvesk
{
/** Reads the file a command-line argument names into loaded. Returns
    ExitStatus::success, or reports the problem on err (an extension of no
    known kind is a wrong command line, a failed read a file error) and
    returns its exit status. */
int loadArgumentFile (const juce::String& argument, LoadedFile& loaded, std::ostream& err);
} // namespace tolmvesk
