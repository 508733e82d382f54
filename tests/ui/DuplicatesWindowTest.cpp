#include "app/LibraryEditProcessor.h"
#include "app/PreferencesData.h"
#include "app/StartupSingletons.h"
#include "data/ApplicationUndoManager.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"
#include "file/PresetFileManager.h"
#include "support/FreshSingletons.h"
#include "support/MessageLoop.h"
#include "support/NamedProgram.h"
#include "support/TemporaryFolder.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/DuplicatesWindowManager.h"
#include "ui/MainComponent.h"
#include "ui/MainWindowManager.h"
#include "ui/NamedFonts.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using xTV200_data::DataCenter;
using xTV200_data::ProgramData;
using xTV200_ui::DuplicatesListComponent;
using xTV200_ui::DuplicatesWindowManager;

juce::MouseEvent makeDoubleClick (juce::Component& target)
{
    const auto now = juce::Time::getCurrentTime();
    const auto centre = target.getLocalBounds().toFloat().getCentre();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), centre,
                             juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f,
                             0.0f, 0.0f, &target, &target, now, centre, now, 2, false);
}

class DuplicatesWindowTest : public test::FreshSingletons
{
protected:
    // An installed bundle "Night Set" whose program 5 is the pad.
    void SetUp() override
    {
        FreshSingletons::SetUp();
        xTV200_preferences::PreferencesData::getDefaultPreferencesFile().deleteFile();
        xTV200_application::StartupSingletons::createInStartupOrder();

        xTV200_data::PresetData bundle;
        bundle.getInformation().name = "Night Set";
        bundle.getProgram (4) = test::makeNamedProgram ("Warm Pad", 1);
        DataCenter::getInstance()->getPresets().append (bundle);
    }

    // As the application does at shutdown: the windows go while the desktop
    // they are on still exists.
    void TearDown() override
    {
        if (auto* manager = DuplicatesWindowManager::getInstanceWithoutCreating())
            manager->deleteWindow();
        if (auto* windows = xTV200_ui::MainWindowManager::getInstanceWithoutCreating())
            windows->setWindow (nullptr);

        FreshSingletons::TearDown();
    }

    static xTV200_data::LibraryData& library() { return DataCenter::getInstance()->getLibrary(); }

    static DuplicatesListComponent& openList()
    {
        DuplicatesWindowManager::getInstance()->openOrBringToFront();
        return DuplicatesWindowManager::getInstance()->getWindow()->getList();
    }

    static juce::StringArray rowsOf (DuplicatesListComponent& list)
    {
        juce::StringArray rows;

        for (int row = 0; row < list.getNumRows(); ++row)
            rows.add (list.getRowText (row));

        return rows;
    }

    // The list's own row component, found where the row is drawn, takes the
    // double-click as the mouse would give it.
    static void doubleClickRow (DuplicatesListComponent& list, int row)
    {
        auto& listBox = list.getList();
        auto* rowComponent = listBox.getComponentAt (listBox.getRowPosition (row, true).getCentre());
        ASSERT_NE (rowComponent, nullptr) << "row " << row << " is not on screen";
        ASSERT_EQ (listBox.getRowNumberOfComponent (rowComponent), row);
        rowComponent->mouseDoubleClick (makeDoubleClick (*rowComponent));
    }
};

TEST_F (DuplicatesWindowTest, ARenamedCopyOfAnInstalledProgramIsListedWithBothPlaces)
{
    library().getProgram (11) = test::makeNamedProgram ("My Pad", 1);
    auto& list = openList();

    EXPECT_EQ (DuplicatesWindowManager::getInstance()->getWindow()->getName(), "Duplicates");
    EXPECT_FALSE (list.isShowingNoDuplicates());
    EXPECT_EQ (rowsOf (list), juce::StringArray ("Sound 1: 2 copies", "Night Set 005\tWarm Pad\tfirst",
                                                 "Library 012\tMy Pad\trenamed"));
}

TEST_F (DuplicatesWindowTest, IdenticalLibraryCopiesAreListedAndOneByteApartIsNot)
{
    library().getProgram (2) = test::makeNamedProgram ("Brass", 7);
    library().getProgram (249) = test::makeNamedProgram ("Brass", 7);
    library().getProgram (250) = test::makeNamedProgram ("Brass", 7);
    library().getProgram (250).setByte (
        200, static_cast<juce::uint8> (library().getProgram (250).getByte (200) ^ 1));
    auto& list = openList();

    EXPECT_EQ (rowsOf (list), juce::StringArray ("Sound 1: 2 copies", "Library 003\tBrass\tfirst",
                                                 "Library 250\tBrass\tidentical"));
}

TEST_F (DuplicatesWindowTest, WithoutDuplicatesOneLineSaysSo)
{
    library().getProgram (0) = test::makeNamedProgram ("Brass", 7);
    auto& list = openList();

    EXPECT_TRUE (list.isShowingNoDuplicates());
    EXPECT_EQ (list.getNumRows(), 0);
    EXPECT_FALSE (list.getList().isVisible());
}

TEST_F (DuplicatesWindowTest, DoubleClickingALibraryCopySelectsItsSlotInTheProgramList)
{
    xTV200_ui::MainWindowManager::getInstance()->setWindow (std::make_unique<xTV200_ui::MainAppWindow>());
    auto* main = dynamic_cast<xTV200_ui::MainComponent*> (
        xTV200_ui::MainWindowManager::getInstance()->getWindow()->getContentComponent());
    ASSERT_NE (main, nullptr);
    auto& programList = main->getLeftPane().getProgramList().getList();

    library().getProgram (219) = test::makeNamedProgram ("Night Pad", 1);
    auto& list = openList();
    ASSERT_EQ (list.getRowText (2), "Library 220\tNight Pad\trenamed");

    doubleClickRow (list, 1); // the bundle's copy: nothing to select
    doubleClickRow (list, 0); // the heading
    test::deliverPendingMessages();
    EXPECT_EQ (ui::SelectedProgramStatus::getInstance()->getSelection(), std::vector<int>{0});

    doubleClickRow (list, 2);

    EXPECT_EQ (ui::SelectedProgramStatus::getInstance()->getSelection(), std::vector<int>{219});
    const auto* current = xTV200_data::CurrentProgramData::getInstance();
    EXPECT_EQ (current->getMode(), xTV200_data::CurrentProgramData::libraryProgram);
    EXPECT_EQ (current->getProgramIndex(), 219);
    EXPECT_TRUE (test::runMessageLoopUntil (
        [&] { return programList.getSelectedRows().size() == 1 && programList.isRowSelected (219); }));
    EXPECT_NE (programList.getComponentForRowNumber (219), nullptr) << "the list is scrolled to the slot";
}

TEST_F (DuplicatesWindowTest, DoubleClickingScrollsAFilteredListToTheSlotsRow)
{
    xTV200_ui::MainWindowManager::getInstance()->setWindow (std::make_unique<xTV200_ui::MainAppWindow>());
    auto* main = dynamic_cast<xTV200_ui::MainComponent*> (
        xTV200_ui::MainWindowManager::getInstance()->getWindow()->getContentComponent());
    ASSERT_NE (main, nullptr);
    auto& programList = main->getLeftPane().getProgramList().getList();

    // Slots 150-299 match the search, so slot 219 is row 69 of 150 rows.
    for (int slot = 150; slot < 300; ++slot)
    {
        const auto name = ("Qzx " + juce::String (slot)).paddedRight (' ', ProgramData::nameLength);
        for (int i = 0; i < ProgramData::nameLength; ++i)
            library().getProgram (slot).setByte (i, static_cast<juce::uint8> (name[i]));
    }
    library().getProgram (219) = test::makeNamedProgram ("Qzx Night", 1);
    main->getLeftPane().getSearchField().setText ("Qzx", true);
    test::deliverPendingMessages();
    ASSERT_EQ (programList.getNumRows(), 150);

    auto& list = openList();
    ASSERT_EQ (list.getRowText (2), "Library 220\tQzx Night\trenamed");
    doubleClickRow (list, 2);

    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return programList.isRowSelected (69); }));
    EXPECT_NE (programList.getComponentForRowNumber (69), nullptr)
        << "the list is scrolled to the slot's row";
}

TEST_F (DuplicatesWindowTest, FollowsEditsUndoOpenAndReloadedPresets)
{
    library().getProgram (11) = test::makeNamedProgram ("My Pad", 1);
    auto& list = openList();
    ASSERT_EQ (list.getNumRows(), 3);

    xTV200_application::LibraryEditProcessor editor;
    ASSERT_TRUE (editor.clear ({11}));
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return list.isShowingNoDuplicates(); }))
        << "after the edit";

    application::ApplicationUndoManager::getInstance()->undo();
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return list.getNumRows() == 3; })) << "after the undo";

    // Open replaces the library outside the history and tells the broadcaster itself.
    xTV200_data::LibraryData opened;
    opened.getProgram (40) = test::makeNamedProgram ("Lead", 3);
    opened.getProgram (41) = test::makeNamedProgram ("Lead", 3);
    library().copyFrom (opened);
    data::DataChangeBroadcaster::getInstance()->triggerAsyncUpdate();
    EXPECT_TRUE (
        test::runMessageLoopUntil ([&] { return list.getRowText (1) == "Library 041\tLead\tfirst"; }))
        << "after the open";

    auto bundle = DataCenter::getInstance()->getPresets().getPreset (0);
    bundle.getProgram (7) = test::makeNamedProgram ("Lead Too", 3);
    DataCenter::getInstance()->getPresets().append (bundle);
    data::PresetDataChangeBroadcaster::getInstance()->triggerAsyncUpdate();
    EXPECT_TRUE (
        test::runMessageLoopUntil ([&] { return list.getRowText (1) == "Night Set 008\tLead Too\tfirst"; }))
        << "after the presets were reloaded";
}

TEST_F (DuplicatesWindowTest, TheCloseButtonDeletesTheWindowLaterAndItsBoundsComeBack)
{
    auto* manager = DuplicatesWindowManager::getInstance();
    manager->openOrBringToFront();
    manager->getWindow()->setBounds (30, 40, 500, 420);

    manager->getWindow()->closeButtonPressed();
    EXPECT_NE (manager->getWindow(), nullptr) << "not deleted inside its own button's callback";
    test::deliverPendingMessages();
    EXPECT_EQ (manager->getWindow(), nullptr);

    manager->openOrBringToFront();
    EXPECT_EQ (manager->getWindow()->getBounds(), juce::Rectangle<int> (30, 40, 500, 420));
}

// Runs only for scripts/screenshot.sh, which photographs the window and ends
// the run: the factory bundle installed, and a library holding a renamed copy
// of one of its programs, two identical copies of another and a sound of its
// own twice, in the language of the environment.
TEST_F (DuplicatesWindowTest, ScreenshotShowsTheWindowUntilClosed)
{
    if (std::getenv ("TOLMVESK_DUPLICATES_SCREENSHOT") == nullptr)
        GTEST_SKIP() << "helper of the screenshot script only";

    xTV200_ui::DefaultLookAndFeel lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    xTV200_ui::NamedFonts::applySystemFont (lookAndFeel);

    test::TemporaryFolder presetFolder;
    DataCenter::getInstance()->getPresets().clear();
    ASSERT_EQ (xTV200_file::PresetFileManager (presetFolder.get()).initialiseWithFactoryPreset(), 0);
    const auto& factory = DataCenter::getInstance()->getPresets().getPreset (0);

    library().getProgram (2) = factory.getProgram (11);
    for (int i = 0; i < ProgramData::nameLength; ++i)
        library().getProgram (2).setByte (i, static_cast<juce::uint8> ("Night Pad   "[i]));

    library().getProgram (19) = factory.getProgram (39);
    library().getProgram (20) = factory.getProgram (39);
    library().getProgram (99) = test::makeNamedProgram ("Glass Bell", 9);
    library().getProgram (150) = test::makeNamedProgram ("Glass Bell 2", 9);

    openList();
    auto* manager = DuplicatesWindowManager::getInstance();
    test::runMessageLoopUntil ([manager] { return manager->getWindow() == nullptr; }, 120000);

    manager->deleteWindow();
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
} // namespace
