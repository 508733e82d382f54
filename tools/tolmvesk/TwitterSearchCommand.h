#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** tolmvesk twitter search [--json] [SERVICE]: one search as the librarian
    runs it (the newest page and up to six older ones), logging, counting
    and relating what it finds; prints how many tweets were new, how many the
    log holds and how many pages came. */
int runTwitterSearchCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
} // namespace tolmvesk
