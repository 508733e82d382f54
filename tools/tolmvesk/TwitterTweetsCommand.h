#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** tolmvesk twitter tweets PREFIX NUMBER [--json] [--virtual-twitter]: the
    logged tweets about a preset program, newest first, as the librarian's
    Twitter page lists them, with the program's new-tweet count. Reads the
    tweet log only; asks the service nothing and resets no count. */
int runTwitterTweetsCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
} // namespace tolmvesk
