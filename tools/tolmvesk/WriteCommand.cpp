#include "tolmvesk/WriteCommand.h"

#include "app/SafeLibraryTransfer.h"
#include "file/FileResultCodes.h"
#include "file/LibraryFileReader.h"
#include "tolmvesk/BackupsCommand.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/LibraryTransferArguments.h"
#include "tolmvesk/MidiCommandContext.h"
#include "tolmvesk/ResultMessage.h"

namespace tolmvesk
{
int runWriteCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto arguments = commandArguments;
    MidiCommandContext context (arguments);
    const auto verify = context.getOptions().takeFlag ("--verify");
    const auto readFirst = context.getOptions().takeFlag ("--read-before-write");
    const auto transfer = LibraryTransferArguments::take ("write", context.getOptions());
    xTV200_data::LibraryData library;

    if (transfer.problem.isEmpty())
        if (const auto code = xTV200_file::LibraryFileReader (library).read (transfer.libraryFile);
            code != file::ReadResult::noError)
            return reportReadError (err, code, transfer.libraryFile);

    if (const auto status = context.connect (err, transfer.problem))
        return *status;

    xTV200_application::SafeLibraryTransfer safe (makeToolBackups(), readFirst);
    int code = 0;
    const auto status = context.communicate (
        [&] (xTV200_midi::MidiCommunicationManager& communication)
        {
            code = transfer.programs.has_value()
                       ? safe.writeSelectedPrograms (communication, *transfer.programs, library, verify)
                       : safe.writeLibrary (communication, library, verify);
        },
        err);

    if (code == xTV200_application::SafeLibraryTransfer::backupFailed)
        return reportBackupFailure (err, safe.getFailureMessage());

    if (status == ExitStatus::success)
        out << "Wrote " << transfer.describeCount()
            << (transfer.programs.has_value() ? "" : " and the favourites") << " to the synthesizer"
            << (verify ? "; the programs read back match" : "")
            << (readFirst ? "; the programs it replaced are kept in " + backupsFolderName() : juce::String()) << '\n';

    return status;
}
} // namespace tolmvesk
