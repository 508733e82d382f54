#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** "export-syx FILE OUT.syx [--programs LIST] [--as-current]": the whole
    library as the messages a library write sends, or the listed programs as
    program dumps with their numbers (or, with --as-current, as current-program
    dumps). */
int runExportSyxCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);

/** "import-syx IN.syx OUT.tvlib [--slots LIST]": the synthesizer's dumps of a
    .syx file into a library, updated when it exists; current-program dumps go
    to the listed slots, 1, 2, 3... without --slots. */
int runImportSyxCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
} // namespace tolmvesk
