/*
 * Reads any of the editor's program-bearing file types into one flat list of programs, choosing
 * the reader by file extension alone. Libraries, older editor libraries and preset files each fill
 * a record holding a fixed number of programs, which are copied out in order, while a program file
 * gives a single program. The previous file and programs are cleared first, and the new ones are
 * kept only when the read succeeds.
 */
#include "file/ProgramSourceFile.h"

#include "data/LibraryData.h"
#include "data/PresetData.h"
#include "file/FileResultCodes.h"
#include "file/LibraryFileReader.h"
#include "file/PresetFileReader.h"
#include "file/ProgramFileReader.h"
#include "file/TonexaLibraryDataImporter.h"

namespace xTV200_file
{
namespace
{
enum class Kind
{
    unknown,
    library,
    olderEditorLibrary,
    preset,
    program
};

// Compared ignoring case; ".itvpreset", the extension of installed copies, is read as a preset
// like ".tvpreset".
Kind getKind (const juce::File& file)
{
    const auto extension = file.getFileExtension();

    if (extension.equalsIgnoreCase (".tvlib"))
        return Kind::library;
    if (extension.equalsIgnoreCase (".XTV200_all"))
        return Kind::olderEditorLibrary;
    if (extension.equalsIgnoreCase (".tvpreset") || extension.equalsIgnoreCase (".itvpreset"))
        return Kind::preset;
    if (extension.equalsIgnoreCase (".tvprog"))
        return Kind::program;

    return Kind::unknown;
}

/** Reads a record that holds numPrograms programs and copies them out. */
template <typename Record, typename Reader>
int readPrograms (const juce::File& file, std::vector<xTV200_data::ProgramData>& target)
{
    // The record is large: on the heap, not on the message thread's stack.
    auto record = std::make_unique<Record>();

    // On failure nothing has been pushed, so the target is left as it was.
    if (const auto code = Reader (*record).read (file); code != file::ReadResult::noError)
        return code;

    // Copies every slot of the record, so the list always grows by Record::numPrograms.
    for (int i = 0; i < Record::numPrograms; ++i)
        target.push_back (record->getProgram (i));

    return file::ReadResult::noError;
}

int readOneProgram (const juce::File& file, std::vector<xTV200_data::ProgramData>& target)
{
    xTV200_data::ProgramData program;

    if (const auto code = ProgramFileReader (program).read (file); code != file::ReadResult::noError)
        return code;

    target.push_back (program);
    return file::ReadResult::noError;
}
} // namespace

// A failed read leaves the object empty rather than holding the previous file's programs; an
// unknown extension returns invalidType.
int ProgramSourceFile::read (const juce::File& fileToRead)
{
    file = juce::File();
    programs.clear();

    std::vector<xTV200_data::ProgramData> read;
    auto code = file::ReadResult::invalidType;

    switch (getKind (fileToRead))
    {
    case Kind::library:
        code = readPrograms<xTV200_data::LibraryData, LibraryFileReader> (fileToRead, read);
        break;
    case Kind::olderEditorLibrary:
        code = readPrograms<xTV200_data::LibraryData, TonexaLibraryDataImporter> (fileToRead, read);
        break;
    case Kind::preset:
        code = readPrograms<xTV200_data::PresetData, PresetFileReader> (fileToRead, read);
        break;
    case Kind::program:
        code = readOneProgram (fileToRead, read);
        break;
    case Kind::unknown:
        break;
    }

    // Results go into a local vector first, so programs is only replaced by a complete read.
    if (code == file::ReadResult::noError)
    {
        file = fileToRead;
        programs = std::move (read);
    }

    return code;
}

const xTV200_data::ProgramData& ProgramSourceFile::getProgram (int index) const
{
    jassert (index >= 0 && index < getNumPrograms());
    // A debug build asserts on a bad index; a release build returns this shared default program
    // instead.
    static const xTV200_data::ProgramData none;
    return index >= 0 && index < getNumPrograms() ? programs[static_cast<size_t> (index)] : none;
}

bool ProgramSourceFile::canRead (const juce::File& candidate)
{
    // Judged by extension only; the contents are checked only by read().
    return getKind (candidate) != Kind::unknown;
}

juce::String ProgramSourceFile::getWildcardPattern()
{
    // The extensions getKind accepts, joined by semicolons.
    return "*.tvlib;*.tvprog;*.tvpreset;*.itvpreset;*.XTV200_all";
}
} // namespace xTV200_file
