#pragma once

#include "data/ProgramData.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace xTV200_file
{
/** The programs of a file the user picks to look at one of them: a library
    (".tvlib", or an older editor's ".XTV200_all") or a preset (".tvpreset",
    ".itvpreset") holds 300, a program file (".tvprog") one. The extension is
    compared without regard to letter case.

    The programs are copied out of the file when it is read, so the file may
    change or go away afterwards.
*/
class ProgramSourceFile final
{
public:
    ProgramSourceFile() = default;

    /** Reads the file through the reader its extension names and returns the
        read result code (FileResultCodes.h): 2 (invalid type) for any other
        extension. On any code but 0 this holds no program and no file. */
    int read (const juce::File& fileToRead);

    const juce::File& getFile() const noexcept { return file; }

    /** 300, 1 for a program file, 0 before a successful read. */
    int getNumPrograms() const noexcept { return static_cast<int> (programs.size()); }

    /** A program by 0-based index below getNumPrograms(). */
    const xTV200_data::ProgramData& getProgram (int index) const;

    /** True when the extension is one read() reads. */
    static bool canRead (const juce::File& candidate);

    /** The chooser's pattern for the files read() reads. */
    static juce::String getWildcardPattern();

private:
    juce::File file;
    std::vector<xTV200_data::ProgramData> programs;

    JUCE_LEAK_DETECTOR (ProgramSourceFile)
};
} // namespace xTV200_file
