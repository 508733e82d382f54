#include "app/SafeLibraryTransfer.h"

#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"

#include <memory>

namespace xTV200_application
{
using Kind = xTV200_file::LibraryBackups::Kind;

SafeLibraryTransfer::SafeLibraryTransfer (xTV200_file::LibraryBackups backupsToKeep, bool readBeforeWrite)
    : backups (std::move (backupsToKeep))
    , readFirst (readBeforeWrite)
{
}

SafeLibraryTransfer SafeLibraryTransfer::fromPreferences()
{
    namespace Keys = xTV200_preferences::PreferenceKeys;
    const auto& preferences = *xTV200_preferences::PreferencesData::getInstance();
    return { xTV200_file::LibraryBackups (xTV200_file::LibraryBackups::getDefaultFolder(),
                                          preferences.getInt (Keys::BackupCount, 20)),
             preferences.getBool (Keys::ReadBeforeWrite, false) };
}

int SafeLibraryTransfer::keep (const xTV200_data::LibraryData& library, Kind kind)
{
    const auto result = backups.keep (library, kind);
    failureMessage = result.getErrorMessage();
    return result.wasOk() ? 0 : backupFailed;
}

int SafeLibraryTransfer::receiveLibrary (xTV200_midi::MidiCommunicationManager& communication,
                                         const xTV200_data::LibraryData& current,
                                         const std::function<void (const xTV200_data::LibraryData&)>& replace)
{
    // The whole library is large; keep it off the stack.
    auto received = std::make_unique<xTV200_data::LibraryData>();
    if (const auto code = communication.receiveLibrary (*received))
        return code;

    // Kept after the receive, so that a cancelled receive leaves no copy.
    // Nothing is lost when the library is the initial one (as at start-up,
    // which receives on every launch) or already what was received: such
    // copies would only push real ones out.
    auto initial = std::make_unique<xTV200_data::LibraryData>();
    initial->initialize();
    if (current != *initial && current != *received)
        if (const auto code = keep (current, Kind::beforeReceive))
            return code;

    replace (*received);
    return 0;
}

int SafeLibraryTransfer::keepSynthesizerPrograms (xTV200_midi::MidiCommunicationManager& communication,
                                                  const std::vector<int>* programNumbers)
{
    if (! readFirst)
        return 0;

    auto onSynthesizer = std::make_unique<xTV200_data::LibraryData>();
    const auto code = programNumbers == nullptr
                          ? communication.receiveLibrary (*onSynthesizer)
                          : communication.receiveSelectedPrograms (*programNumbers, *onSynthesizer);
    if (code != 0)
        return code;

    return keep (*onSynthesizer, Kind::beforeWrite);
}

int SafeLibraryTransfer::writeLibrary (xTV200_midi::MidiCommunicationManager& communication,
                                       const xTV200_data::LibraryData& source, bool verify)
{
    if (const auto code = keepSynthesizerPrograms (communication, nullptr))
        return code;

    return communication.writeLibrary (source, verify);
}

int SafeLibraryTransfer::writeSelectedPrograms (xTV200_midi::MidiCommunicationManager& communication,
                                                const std::vector<int>& programNumbers,
                                                const xTV200_data::LibraryData& source, bool verify)
{
    if (const auto code = keepSynthesizerPrograms (communication, &programNumbers))
        return code;

    return communication.writeSelectedPrograms (programNumbers, source, verify);
}
} // namespace xTV200_application
