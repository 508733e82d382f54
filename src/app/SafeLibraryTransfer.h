#pragma once

#include "data/LibraryData.h"
#include "file/LibraryBackups.h"
#include "midi/MidiCommunicationManager.h"

#include <functional>
#include <vector>

namespace xTV200_application
{
/** Receives and writes that keep a backup first: a whole-library receive
    keeps the library it replaces, and with read-before-write a write first
    reads the synthesizer's programs it will overwrite and keeps them (a
    program write keeps the programs it read at their numbers, the other
    slots initial). When the copy cannot be made nothing is replaced, and
    getFailureMessage() says why. Message thread.
*/
class SafeLibraryTransfer final
{
public:
    SafeLibraryTransfer (xTV200_file::LibraryBackups backupsToKeep, bool readBeforeWrite);

    /** The backups beside the preferences, with the user's count and choice. */
    static SafeLibraryTransfer fromPreferences();

    /** The codes of the communication, or backupFailed. */
    static constexpr int backupFailed = -100;

    /** Receives the whole library; on success keeps current (unless it is
        the initial library or the same as received), then calls replace. */
    int receiveLibrary (xTV200_midi::MidiCommunicationManager& communication,
                        const xTV200_data::LibraryData& current,
                        const std::function<void (const xTV200_data::LibraryData&)>& replace);

    int writeLibrary (xTV200_midi::MidiCommunicationManager& communication,
                      const xTV200_data::LibraryData& source, bool verify);

    int writeSelectedPrograms (xTV200_midi::MidiCommunicationManager& communication,
                               const std::vector<int>& programNumbers, const xTV200_data::LibraryData& source,
                               bool verify);

    const juce::String& getFailureMessage() const noexcept { return failureMessage; }

private:
    int keep (const xTV200_data::LibraryData& library, xTV200_file::LibraryBackups::Kind kind);
    int keepSynthesizerPrograms (xTV200_midi::MidiCommunicationManager& communication,
                                 const std::vector<int>* programNumbers);

    xTV200_file::LibraryBackups backups;
    bool readFirst;
    juce::String failureMessage;
};
} // namespace xTV200_application
