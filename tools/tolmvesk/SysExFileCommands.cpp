#include "tolmvesk/SysExFileCommands.h"

#include "file/FileResultCodes.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"
#include "midi/SysExFileReader.h"
#include "midi/SysExFileWriter.h"
#include "tolmvesk/ArgumentFile.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/LoadedFile.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/ProgramList.h"
#include "tolmvesk/ResultMessage.h"
#include "tolmvesk/Usage.h"

#include <numeric>

namespace tolmvesk
{
namespace
{
using xTV200_data::LibraryData;
using xTV200_midi::SysExFileContents;

bool isSysExFile (const juce::File& file)
{
    return file.getFileExtension().equalsIgnoreCase (".syx");
}

/** The library a loaded file stands for: a preset's programs with initial favourites. */
std::unique_ptr<LibraryData> takeLibrary (const LoadedFile& input)
{
    if (const auto* library = input.getLibrary(); library != nullptr)
        return std::make_unique<LibraryData> (*library);

    auto library = std::make_unique<LibraryData>();

    for (int index = 0; index < LibraryData::numPrograms; ++index)
        library->getProgram (index) = input.getPreset()->getProgram (index);

    return library;
}

juce::String describeCount (size_t count)
{
    return juce::String (count) + (count == 1 ? " program" : " programs");
}

/** The text of a .syx file that cannot be imported, as the librarian shows it. */
juce::String describeProblem (const SysExFileContents& contents)
{
    switch (contents.getStatus())
    {
    case SysExFileContents::Status::nothingForSynthesizer:
        return getEnglishText ("SysExReadErrorNothingForSynthesizer");
    case SysExFileContents::Status::brokenMessage:
        return getEnglishText ("SysExReadErrorBrokenMessage")
            .replace ("%1", juce::String (static_cast<juce::int64> (contents.getBrokenMessageOffset())));
    case SysExFileContents::Status::cannotRead:
    case SysExFileContents::Status::ok:
        break;
    }

    return getEnglishText ("ReadErrorOpenFile");
}

int reportSysExProblem (std::ostream& err, const SysExFileContents& contents, const juce::File& file)
{
    const auto code = contents.getStatus() == SysExFileContents::Status::cannotRead ? file::ReadResult::openFile
                      : contents.getStatus() == SysExFileContents::Status::brokenMessage
                          ? file::ReadResult::readData
                          : file::ReadResult::invalidType;
    err << "error: " << code << ' ' << describeProblem (contents) << " (" << file.getFullPathName() << ")\n";
    return ExitStatus::fileError;
}
} // namespace

int runExportSyxCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto remaining = commandArguments;
    OptionReader options (remaining);
    const auto listText = options.takeValue ("--programs");
    const auto asCurrent = options.takeFlag ("--as-current");
    const auto arguments = options.finish (2, "export-syx takes a library and a .syx file");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    const auto inputFile = getArgumentFile (arguments[0]);
    const auto inputKind = getFileKind (inputFile);
    const auto outputFile = getArgumentFile (arguments[1]);
    const auto programs = listText.has_value() ? parseProgramList (*listText, LibraryData::numPrograms)
                                               : std::optional<std::vector<int>>();

    if (inputKind == FileKind::unknown || inputKind == FileKind::program)
        return reportWrongCommandLine (
            err, "export-syx reads a .tvlib, .tvpreset, .itvpreset or .XTV200_all file, not " +
                     arguments[0].quoted());

    if (! isSysExFile (outputFile))
        return reportWrongCommandLine (err, "export-syx writes a .syx file, not " + arguments[1].quoted());

    if (listText.has_value() && ! programs.has_value())
        return reportWrongCommandLine (
            err, "--programs takes numbers 1 to 300 and ranges such as 1,5-9, not " + listText->quoted());

    if (asCurrent && ! programs.has_value())
        return reportWrongCommandLine (err, "--as-current needs --programs LIST");

    LoadedFile input;

    if (const auto code = input.load (inputFile, inputKind); code != file::ReadResult::noError)
        return reportReadError (err, code, inputFile);

    const auto library = takeLibrary (input);
    const auto bytes = ! programs.has_value() ? xTV200_midi::SysExFileWriter::createLibraryDumps (*library)
                       : asCurrent ? xTV200_midi::SysExFileWriter::createCurrentProgramDumps (*library, *programs)
                                   : xTV200_midi::SysExFileWriter::createProgramDumps (*library, *programs);

    if (const auto code = xTV200_midi::SysExFileWriter::write (outputFile, bytes); code != file::WriteResult::noError)
        return reportWriteError (err, code, outputFile);

    out << "Wrote " << (programs.has_value() ? describeCount (programs->size()) : "300 programs and the favourites")
        << (asCurrent ? " as current-program dumps" : "") << " to " << outputFile.getFullPathName() << '\n';
    return ExitStatus::success;
}

int runImportSyxCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto remaining = commandArguments;
    OptionReader options (remaining);
    const auto slotsText = options.takeValue ("--slots");
    const auto arguments = options.finish (2, "import-syx takes a .syx file and a .tvlib file");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    const auto inputFile = getArgumentFile (arguments[0]);
    const auto outputFile = getArgumentFile (arguments[1]);
    auto slots = slotsText.has_value() ? parseProgramList (*slotsText, LibraryData::numPrograms)
                                       : std::optional<std::vector<int>> (std::vector<int> (LibraryData::numPrograms));

    if (! slotsText.has_value())
        std::iota (slots->begin(), slots->end(), 0);

    if (getFileKind (outputFile) != FileKind::library)
        return reportWrongCommandLine (err, "import-syx writes a .tvlib file, not " + arguments[1].quoted());

    if (! slots.has_value())
        return reportWrongCommandLine (
            err, "--slots takes numbers 1 to 300 and ranges such as 1,5-9, not " + slotsText->quoted());

    const auto contents = xTV200_midi::SysExFileReader::readFile (inputFile);

    if (contents.getStatus() != SysExFileContents::Status::ok)
        return reportSysExProblem (err, contents, inputFile);

    auto library = std::make_unique<LibraryData>();

    if (outputFile.existsAsFile())
        if (const auto code = xTV200_file::LibraryFileReader (*library).read (outputFile); code != file::ReadResult::noError)
            return reportReadError (err, code, outputFile);

    if (contents.applyTo (*library, *slots) != SysExFileContents::ApplyResult::applied)
        return reportWrongCommandLine (err, "the file holds " + juce::String (contents.getCurrentProgramDumps().size()) +
                                                " current-program dumps; --slots names " +
                                                juce::String (slots->size()) + " slots");

    if (const auto code = xTV200_file::LibraryFileWriter (*library).write (outputFile); code != file::WriteResult::noError)
        return reportWriteError (err, code, outputFile);

    out << "Imported " << describeCount (static_cast<size_t> (contents.getNumPrograms()))
        << (contents.getGlobalData().has_value() ? " and the favourites" : "") << " into "
        << outputFile.getFullPathName() << '\n';

    if (contents.getNumSkippedMessages() > 0)
        out << "Skipped " << contents.getNumSkippedMessages() << " other message"
            << (contents.getNumSkippedMessages() == 1 ? "" : "s") << " (other devices, requests, short messages)\n";

    return ExitStatus::success;
}
} // namespace tolmvesk
