#include "tolmvesk/ReceiveCommand.h"

#include "file/FileResultCodes.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"
#include "tolmvesk/BackupsCommand.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/LibraryTransferArguments.h"
#include "tolmvesk/MidiCommandContext.h"
#include "tolmvesk/ResultMessage.h"

#include <memory>

namespace tolmvesk
{
int runReceiveCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto arguments = commandArguments;
    MidiCommandContext context (arguments);
    const auto transfer = LibraryTransferArguments::take ("receive", context.getOptions());
    const auto& file = transfer.libraryFile;
    xTV200_data::LibraryData library;
    file::CompressedEntryCache streams;

    // Received programs update an existing library; the others stay as they
    // were, and are written back with the streams read. An existing library
    // is read in any case: it is kept as a backup before it is replaced.
    if (transfer.problem.isEmpty() && file.exists())
        if (const auto code = xTV200_file::LibraryFileReader (library, &streams).read (file);
            code != file::ReadResult::noError)
            return reportReadError (err, code, file);

    const auto replacesLibrary = file.existsAsFile();
    const auto previous = std::make_unique<xTV200_data::LibraryData> (library);

    if (const auto status = context.connect (err, transfer.problem))
        return *status;

    const auto status = context.communicate (
        [&] (xTV200_midi::MidiCommunicationManager& communication)
        {
            if (transfer.programs.has_value())
                communication.receiveSelectedPrograms (*transfer.programs, library);
            else
                communication.receiveLibrary (library);
        },
        err);

    if (status != ExitStatus::success)
        return status;

    // The old library is still in the file: keep it before the file is replaced.
    if (replacesLibrary)
        if (const auto result = makeToolBackups().keep (*previous, xTV200_file::LibraryBackups::Kind::beforeReceive);
            result.failed())
            return reportBackupFailure (err, result.getErrorMessage());

    if (const auto code = xTV200_file::LibraryFileWriter (library, &streams).write (file);
        code != file::WriteResult::noError)
        return reportWriteError (err, code, file);

    out << "Received " << transfer.describeCount() << " into " << file.getFullPathName() << '\n';
    return ExitStatus::success;
}
} // namespace tolmvesk
