/*
 * Tests the chooser that lists library backups and the menu command that restores one. Each test
 * runs in a temporary user-data folder set for the run. It keeps initial libraries, tagged by the
 * first byte of program 0, in that folder's Backups directory. It then builds a
 * RestoreBackupComponent from backups.list() and finds its list and Open button by component name.
 * The last test runs the whole command through a scoped responder that answers the modal dialog.
 */
#include "app/gui/ApplicationMenuCommands.h"
#include "app/gui/FileCommandPerformer.h"
#include "app/LastSavedFileStatus.h"
#include "base/UserDataFolder.h"
#include "data/DataCenter.h"
#include "file/LibraryBackups.h"
#include "support/FreshSingletons.h"
#include "support/TemporaryFolder.h"
#include "ui/DialogTestRun.h"
#include "ui/RestoreBackupComponent.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
using Backups = xTV200_file::LibraryBackups;
using test::childNamed;

/** Backups in a temporary user-data folder this run uses in place of the user's. */
class RestoreBackupComponentTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        FreshSingletons::SetUp();
        setUserDataFolderForThisRun (folder.get());
        // Confirms that the default backups folder, resolved from the user-data folder just set,
        // is the one this fixture writes to; the command and the tests must read the same folder.
        ASSERT_EQ (Backups::getDefaultFolder(), backups.getFolder());
    }

    void TearDown() override
    {
        // Clears the override before the singletons are torn down, so it does not outlive this
        // test's temporary folder.
        setUserDataFolderForThisRun ({});
        FreshSingletons::TearDown();
    }

    /** Keeps the initial library with the first program's name starting at 'A' + marker. */
    void keep (int marker, Backups::Kind kind, juce::Time time)
    {
        xTV200_data::LibraryData library;
        library.initialize();
        // For example, marker 7 makes the first byte 'A' + 7, the value the restore test reads
        // back.
        library.getProgram (0).setByte (0, (juce::uint8) ('A' + marker));
        ASSERT_TRUE (backups.keep (library, kind, time).wasOk());
    }

    test::TemporaryFolder folder;
    // The folder Backups::getDefaultFolder() names once SetUp() has run.
    Backups backups { folder.getChildFile ("Backups"), 20 };
};

// Two backups come back newest first, both as list()[0] and as the chooser's first selection.
// juce::Time takes a zero-based month, so describe() prints the month after the one written in the
// literal.
TEST_F (RestoreBackupComponentTest, ListsEachBackupWithDateAndKindNewestFirst)
{
    keep (1, Backups::Kind::beforeReceive, juce::Time (2026, 2, 1, 10, 0, 0, 0));
    keep (2, Backups::Kind::beforeWrite, juce::Time (2026, 2, 1, 11, 30, 0, 0));

    ui::RestoreBackupComponent chooser (backups.list());
    auto& list = childNamed<juce::ListBox> (chooser, "BackupList");
    ASSERT_EQ (list.getModel()->getNumRows(), 2);
    EXPECT_EQ (ui::RestoreBackupComponent::describe (backups.list()[0]), "2026-03-01 11:30:00    Before write");
    EXPECT_EQ (ui::RestoreBackupComponent::describe (backups.list()[1]), "2026-03-01 10:00:00    Before receive");
    EXPECT_EQ (chooser.getChosenFile(), backups.list()[0].file) << "the newest is selected at first";
    EXPECT_TRUE (childNamed<juce::Button> (chooser, "OpenButton").isEnabled());
}

TEST_F (RestoreBackupComponentTest, WithoutBackupsOpenIsDisabled)
{
    // With no backups nothing is selected, so the chosen file is a default juce::File and Open is
    // disabled.
    ui::RestoreBackupComponent chooser ({});
    EXPECT_FALSE (childNamed<juce::Button> (chooser, "OpenButton").isEnabled());
    EXPECT_EQ (chooser.getChosenFile(), juce::File());
}

TEST_F (RestoreBackupComponentTest, OpenEndsTheRealDialogWithTheSelectedBackup)
{
    keep (1, Backups::Kind::beforeReceive, juce::Time (2026, 2, 1, 10, 0, 0, 0));
    keep (2, Backups::Kind::beforeWrite, juce::Time (2026, 2, 1, 11, 30, 0, 0));
    ui::RestoreBackupComponent chooser (backups.list());

    // Runs the real modal loop; selecting row 1 and clicking Open ends it with result 1 and leaves
    // the older backup chosen.
    const auto result = test::runDialogAndThen (chooser, [] (juce::Component& shown) {
        childNamed<juce::ListBox> (shown, "BackupList").selectRow (1);
        childNamed<juce::Button> (shown, "OpenButton").triggerClick();
    });

    EXPECT_EQ (result, 1);
    EXPECT_EQ (chooser.getChosenFile(), backups.list()[1].file);
}

TEST_F (RestoreBackupComponentTest, RestoreBackupCommandOpensTheChosenOneUntitled)
{
    keep (7, Backups::Kind::beforeReceive, juce::Time (2026, 2, 1, 10, 0, 0, 0));
    keep (9, Backups::Kind::beforeWrite, juce::Time (2026, 2, 1, 11, 30, 0, 0));
    application::LastSavedFileStatus::getInstance()->setFile (folder.getChildFile ("Mine.tvlib"));

    juce::String shownTitle;
    // Answers the next modal dialog without showing it: records the title, picks row 1 (the older
    // backup, marker 7) and returns 1 as Open would.
    const ui::ModalDialogRunner::ScopedResponder responder ([&] (const juce::String& title, juce::Component& content) {
        shownTitle = title;
        childNamed<juce::ListBox> (content, "BackupList").selectRow (1);
        return 1;
    });
    xTV200_menu::FileCommandPerformer().perform (xTV200_menu::ApplicationMenuCommands::fileRestoreBackup);

    EXPECT_EQ (shownTitle, "Restore Backup");
    // 'A' + 7 proves the older backup was loaded, not the newest one with marker 9.
    EXPECT_EQ (xTV200_data::DataCenter::getInstance()->getLibrary().getProgram (0).getBytes()[0], 'A' + 7);
    // The library opens with no file, even though Mine.tvlib was the last saved file before the
    // restore.
    EXPECT_EQ (application::LastSavedFileStatus::getInstance()->getFile(), juce::File()) << "untitled";
    EXPECT_EQ (backups.list().size(), 2u) << "opening a backup keeps it";
}
} // namespace
