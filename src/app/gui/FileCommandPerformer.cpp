#include "app/gui/FileCommandPerformer.h"

#include "app/FileAccessProcessor.h"
#include "app/gui/ApplicationMenuCommands.h"
#include "app/gui/FileDialogProcessor.h"
#include "app/gui/FileDiscardChecker.h"
#include "app/gui/FileErrorAlert.h"
#include "base/LocalizedText.h"
#include "file/LibraryBackups.h"
#include "ui/ModalDialogRunner.h"
#include "ui/RestoreBackupComponent.h"
#include "ui/state/ModalDialogState.h"

namespace xTV200_menu
{
void FileCommandPerformer::perform (int commandID)
{
    xTV200_application::FileDialogProcessor files;

    switch (commandID)
    {
        case ApplicationMenuCommands::fileNew: newLibrary(); break;
        case ApplicationMenuCommands::fileOpen: files.open(); break;
        case ApplicationMenuCommands::fileSave: files.save(); break;
        case ApplicationMenuCommands::fileSaveAs: files.saveAs(); break;
        case ApplicationMenuCommands::fileLoadProgram: files.loadProgram(); break;
        case ApplicationMenuCommands::fileSaveProgram: files.saveProgram(); break;
        case ApplicationMenuCommands::fileImportTonexaFile: files.importTonexaFile(); break;
        case ApplicationMenuCommands::fileSavePreset: files.makePresetFile(); break;
        case ApplicationMenuCommands::fileExportSysEx: files.exportSysEx(); break;
        case ApplicationMenuCommands::fileImportSysEx: files.importSysEx(); break;
        case ApplicationMenuCommands::fileExit: quit(); break;
        case ApplicationMenuCommands::fileRestoreBackup: restoreBackup(); break;
        default: break;
    }
}

void FileCommandPerformer::newLibrary()
{
    if (application::FileDiscardChecker().check() == 0)
        xTV200_application::FileAccessProcessor().newLibrary();
}

void FileCommandPerformer::restoreBackup()
{
    if (application::FileDiscardChecker().check() != 0)
        return;

    // Only listed here: the count matters to pruning alone.
    const xTV200_file::LibraryBackups backups (xTV200_file::LibraryBackups::getDefaultFolder(), 1);
    ui::RestoreBackupComponent chooser (backups.list());
    {
        ui::ModalDialogState::Guard guard;
        if (guard.isBusy()
            || ui::ModalDialogRunner::run (getLocalizedText ("RestoreBackupTitle"), chooser) != 1)
            return;
    }

    const auto file = chooser.getChosenFile();
    if (const auto code = xTV200_application::FileAccessProcessor().openBackupFile (file); code != 0)
        xTV200_application::FileErrorAlert().showReadError (code);
}

void FileCommandPerformer::quit()
{
    if (application::FileDiscardChecker().check() == 0)
        juce::JUCEApplicationBase::quit();
}
} // namespace xTV200_menu
