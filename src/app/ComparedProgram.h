#pragma once

#include "data/ProgramData.h"
#include "file/ProgramSourceFile.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace xTV200_application
{
/** One side of the Compare window: a program of the library (read again at
    every look, so edits show), the current program (whichever it is at the
    moment) or a program of a file read once. Copies share the file's
    programs. Message thread only.
*/
class ComparedProgram final
{
public:
    enum class Source
    {
        library,
        current,
        file
    };

    static ComparedProgram libraryProgram (int index);
    static ComparedProgram currentProgram();
    static ComparedProgram fileProgram (std::shared_ptr<const xTV200_file::ProgramSourceFile> file,
                                        int index);

    Source getSource() const noexcept { return source; }
    int getProgramIndex() const noexcept { return programIndex; }

    /** The same source with another program of it (clamped to its range). */
    ComparedProgram withProgramIndex (int index) const;

    /** 300 for the library, the file's count, 0 for the current program. */
    int getNumPrograms() const noexcept;

    /** False only for the current program while there is none. */
    bool hasProgram() const;

    /** The program now; the initial program when hasProgram() is false. */
    const xTV200_data::ProgramData& getProgram() const;

    /** "Library", "Current program" or the file's name. */
    juce::String getSourceName() const;

    /** "005 NAME" for a program of the source by index. */
    juce::String getNumberedName (int index) const;

    /** The program as the window's header names it: "005 NAME" for the
        library or a file, "Library 005 NAME" or "[ABC:008] NAME" for the
        current program, or that there is none. */
    juce::String describeProgram() const;

private:
    ComparedProgram (Source sourceToUse, int index,
                     std::shared_ptr<const xTV200_file::ProgramSourceFile> fileToUse);

    const xTV200_data::ProgramData& getProgramOfSource (int index) const;

    Source source = Source::library;
    int programIndex = 0;
    std::shared_ptr<const xTV200_file::ProgramSourceFile> file;
};
} // namespace xTV200_application
