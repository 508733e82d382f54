#include "app/gui/MidiCommandPerformer.h"

#include <memory>

#include "app/LibraryEditProcessor.h"
#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "app/SafeLibraryTransfer.h"
#include "base/LocalizedText.h"
#include "data/ApplicationUndoManager.h"
#include "data/DataCenter.h"
#include "midi/MidiCommunicationManager.h"
#include "midi/MidiDeviceManager.h"
#include "ui/AlertDialog.h"
#include "ui/state/ModalDialogState.h"

namespace xTV200_menu
{
namespace
{
xTV200_midi::MidiCommunicationManager& getCommunication()
{
    return *xTV200_midi::MidiCommunicationManager::getInstance();
}

xTV200_data::LibraryData& getLibrary()
{
    return xTV200_data::DataCenter::getInstance()->getLibrary();
}

/** Whole-library writes are verified unless the user turned it off; program writes only when turned on. */
bool shouldVerify (const char* key, bool byDefault)
{
    return xTV200_preferences::PreferencesData::getInstance()->getBool (key, byDefault);
}

xTV200_application::LibraryEditProcessor makeEditor()
{
    return { getLibrary(), *application::ApplicationUndoManager::getInstance() };
}

/** Tells the user why nothing was replaced when the backup could not be kept. */
void reportBackupFailure (int code, const xTV200_application::SafeLibraryTransfer& transfer)
{
    if (code == xTV200_application::SafeLibraryTransfer::backupFailed)
        ui::AlertDialog().showMessage (getLocalizedText ("BackupFailedTitle"), transfer.getFailureMessage());
}
} // namespace

MidiCommandPerformer::MidiCommandPerformer (Confirmation writeConfirmation)
    : confirmation (std::move (writeConfirmation))
{
}

bool MidiCommandPerformer::checkDriver()
{
    if (ui::ModalDialogState::getInstance()->isModal())
        return false;

    if (! midi::MidiDeviceManager::getInstance()->shouldWarnAboutDriver())
        return true;

    return ui::AlertDialog().showOkCancel (getLocalizedText ("MidiCommunicationErrorVeskUsbMidiDriverTitle"),
                                           getLocalizedText ("MidiCommunicationErrorVeskUsbMidiDriver"));
}

bool MidiCommandPerformer::confirmWrite() const
{
    return confirmation == nullptr || confirmation();
}

void MidiCommandPerformer::receiveLibrary()
{
    if (! checkDriver())
        return;

    auto transfer = xTV200_application::SafeLibraryTransfer::fromPreferences();
    const auto code = transfer.receiveLibrary (getCommunication(), getLibrary(),
                                               [] (const xTV200_data::LibraryData& received)
                                               { makeEditor().receiveLibrary (received); });
    reportBackupFailure (code, transfer);
}

void MidiCommandPerformer::writeLibrary()
{
    if (! confirmWrite() || ! checkDriver())
        return;

    auto transfer = xTV200_application::SafeLibraryTransfer::fromPreferences();
    reportBackupFailure (transfer.writeLibrary (getCommunication(), getLibrary(),
                                                shouldVerify (xTV200_preferences::PreferenceKeys::VerifyLibraryWrites, true)),
                         transfer);
}

void MidiCommandPerformer::receiveSelectedPrograms (const std::vector<int>& selection)
{
    if (selection.empty() || ! checkDriver())
        return;

    auto received = std::make_unique<xTV200_data::LibraryData>();
    if (getCommunication().receiveSelectedPrograms (selection, *received) == 0)
        makeEditor().receiveSelectedPrograms (selection, *received);
}

void MidiCommandPerformer::writeSelectedPrograms (const std::vector<int>& selection)
{
    if (selection.empty() || ! confirmWrite() || ! checkDriver())
        return;

    auto transfer = xTV200_application::SafeLibraryTransfer::fromPreferences();
    reportBackupFailure (transfer.writeSelectedPrograms (
                             getCommunication(), selection, getLibrary(),
                             shouldVerify (xTV200_preferences::PreferenceKeys::VerifyProgramWrites, false)),
                         transfer);
}
} // namespace xTV200_menu
