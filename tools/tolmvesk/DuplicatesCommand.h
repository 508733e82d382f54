#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** "duplicates FILE... [--installed] [--json]": the programs that sound the same (the same
    bytes apart from the name; see xTV200_data::DuplicateFinder), within one
    file and across the files. Each sound is a block: a line "Sound N: FINGERPRINT
    (K copies)", then one tab-separated line per copy: file, number, name and
    "identical" or "renamed" (compared with the block's first copy, which is
    "first"); blocks are separated by an empty line. --installed reads the
    librarian's installed presets (PresetFileManager's folder) before the
    files and leaves out the sounds that only they hold twice.

    @param arguments  the arguments after the command's name
*/
int runDuplicatesCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
} // namespace tolmvesk
