#include "ProgramListFixture.h"
#include "app/InMemoryProgramClipboard.h"
#include "app/gui/ApplicationMenuManager.h"
#include "data/DataChangeBroadcaster.h"
#include "ui/MainAppWindow.h"
#include "ui/MainComponent.h"
#include "ui/PresetDataDragItem.h"
#include "ui/ProgramListItemComponent.h"

namespace
{
using Commands = xTV200_menu::ApplicationMenuCommands;
using test::nameProgram;

/** The left pane with a few programs that a search finds by one field each
    (every other program is named "P<slot>"), and the edit commands on a
    clipboard of the test. */
class ProgramListSearchTest : public test::ProgramListFixture
{
protected:
    void SetUp() override
    {
        createMenuLayer = [] { xTV200_menu::ApplicationMenuManager::getInstance(); };
        ProgramListFixture::SetUp();
        commands().setProgramClipboard (&clipboard);

        nameProgram (library().getProgram (10), "Warm Pad");
        nameProgram (library().getProgram (30), "Glass Pad");
        nameProgram (library().getProgram (250), "Pad Sweep");
        library().getProgram (56).setByte (xTV200_data::ProgramData::categoryByte, 2); // Bass
        library().getProgram (120).getInformation().programmer = "Kaori";
        library().getProgram (200).getInformation().comment = "for the live set";
    }

    void TearDown() override
    {
        commands().setProgramClipboard (nullptr);
        commands().setFindCallback (nullptr);
        ProgramListFixture::TearDown();
    }

    static Commands& commands() { return xTV200_menu::ApplicationMenuManager::getInstance()->getCommands(); }

    bool invoke (int commandID)
    {
        const auto done = xTV200_menu::ApplicationMenuManager::getInstance()->getCommandManager().invokeDirectly (
            commandID, false);
        test::deliverPendingMessages();
        return done;
    }

    juce::TextEditor& field() { return pane->getSearchField(); }

    /** Replaces the field's text key by key, as the user types. */
    void type (const juce::String& text)
    {
        field().selectAll();
        if (text.isEmpty())
            field().keyPressed (juce::KeyPress (juce::KeyPress::backspaceKey));
        for (auto c : text)
            field().keyPressed (juce::KeyPress (static_cast<int> (c), {}, c));
        test::deliverPendingMessages();
    }

    int numRows() { return pane->getProgramList().getNumRows(); }

    /** The slot the row's name cell shows, scrolled into view. */
    int slotShownAt (int row)
    {
        list().scrollToEnsureRowIsOnscreen (row);
        auto* cell = dynamic_cast<xTV200_ui::ProgramListItemComponent*> (list().getCellComponent (2, row));
        return cell != nullptr ? cell->getRow() : -1;
    }

    /** The slot and name each row's name cell shows. */
    std::vector<std::pair<int, juce::String>> shownRows()
    {
        std::vector<std::pair<int, juce::String>> rows;
        for (int row = 0; row < numRows(); ++row)
        {
            auto* cell = dynamic_cast<xTV200_ui::ProgramListItemComponent*> (list().getCellComponent (2, row));
            rows.emplace_back (cell != nullptr ? cell->getRow() : -1,
                               cell != nullptr ? cell->getProgramName().trim() : "(no cell)");
        }
        return rows;
    }

    /** The slots whose names differ from those of before. */
    Rows changedSlots (const xTV200_data::LibraryData& before)
    {
        Rows slots;
        for (int slot = 0; slot < xTV200_data::LibraryData::numPrograms; ++slot)
            if (! (library().getProgram (slot) == before.getProgram (slot)))
                slots.push_back (slot);
        return slots;
    }

    using Shown = std::vector<std::pair<int, juce::String>>;
    const Shown pads { { 10, "Warm Pad" }, { 30, "Glass Pad" }, { 250, "Pad Sweep" } };
    application::InMemoryProgramClipboard clipboard;
};

TEST_F (ProgramListSearchTest, TypingFiltersByEachFieldAndRowsKeepTheirSlots)
{
    struct Case
    {
        const char* word;
        Shown shown;
    };
    const Case cases[] {
        { "warm", { { 10, "Warm Pad" } } },
        { "BASS", { { 56, "P56" } } },
        { "kaori", { { 120, "P120" } } },
        { "Live Set", { { 200, "P200" } } },
        { "pad", pads },
    };

    EXPECT_EQ (numRows(), 300);
    for (const auto& c : cases)
    {
        type (c.word);
        EXPECT_EQ (shownRows(), c.shown) << c.word;
    }

    type ("");
    EXPECT_EQ (numRows(), 300);
    EXPECT_EQ (slotShownAt (57), 57);
}

TEST_F (ProgramListSearchTest, TheSelectionIsOfSlotsAndKeepsOnlyTheShownOnes)
{
    select ({10, 200});
    EXPECT_EQ (status(), (Rows { 10, 200 }));

    type ("pad");
    EXPECT_EQ (selectedRows(), Rows { 0 });
    EXPECT_EQ (status(), Rows { 10 }) << "a hidden slot must not be edited by the commands";

    type ("no such sound");
    EXPECT_TRUE (status().empty());
    type ("");
    EXPECT_EQ (selectedRows(), (Rows { 10, 200 })) << "a filter that hid them for a while gives them back";
    EXPECT_EQ (status(), (Rows { 10, 200 }));

    type ("pad");
    select ({ 2 });
    EXPECT_EQ (status(), Rows { 250 });
    EXPECT_EQ (xTV200_data::CurrentProgramData::getInstance()->getProgramIndex(), 250);
    type ("");
    EXPECT_EQ (selectedRows(), Rows { 250 }) << "the full list keeps the selection made in the filtered one";
    EXPECT_EQ (status(), Rows { 250 });

}

TEST_F (ProgramListSearchTest, ASelectionMadeElsewhereOfAHiddenProgramEmptiesTheField)
{
    type ("pad");
    ui::SelectedProgramStatus::getInstance()->setSelection ({ 30, 250 });
    test::deliverPendingMessages();
    EXPECT_EQ (selectedRows(), (Rows { 1, 2 })) << "shown slots keep the filter";
    EXPECT_EQ (field().getText(), "pad");

    ui::SelectedProgramStatus::getInstance()->setSelection ({ 31 });
    test::deliverPendingMessages();
    EXPECT_TRUE (field().isEmpty());
    EXPECT_EQ (numRows(), 300);
    EXPECT_EQ (selectedRows(), Rows { 31 });
    EXPECT_EQ (status(), Rows { 31 });
}

TEST_F (ProgramListSearchTest, EditCommandsOnFilteredRowsTouchExactlyTheirSlots)
{
    type ("pad");
    const xTV200_data::LibraryData before = library();

    select ({ 1 });
    ASSERT_TRUE (invoke (Commands::editCopy));
    select ({ 2 });
    ASSERT_TRUE (invoke (Commands::editPaste));
    EXPECT_EQ (nameAt (250), "Glass Pad");
    EXPECT_EQ (changedSlots (before), Rows { 250 });

    select ({ 0 });
    ASSERT_TRUE (invoke (Commands::editCut));
    EXPECT_EQ (changedSlots (before), (Rows { 10, 250 }));
    EXPECT_EQ (nameAt (0), "P0");
    EXPECT_EQ (shownRows(), (Shown { { 30, "Glass Pad" }, { 250, "Glass Pad" } }))
        << "the cut program no longer matches";

    select ({ 0, 1 });
    ASSERT_TRUE (invoke (Commands::editClear));
    EXPECT_EQ (changedSlots (before), (Rows { 10, 30, 250 }));
    EXPECT_EQ (numRows(), 0);
    EXPECT_TRUE (status().empty());

    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE (invoke (Commands::editUndo));
    EXPECT_TRUE (library() == before);
    EXPECT_EQ (shownRows(), pads) << "the filter is applied again after undo";
    EXPECT_EQ (status(), (Rows { 30, 250 })) << "with the cleared programs selected again";
}

TEST_F (ProgramListSearchTest, ADragFromAFilteredListCarriesSlots)
{
    type ("pad");
    juce::SparseSet<int> rows;
    rows.addRange ({ 1, 3 });

    const ui::ProgramListDragItem item (pane->getProgramList().getDragSourceDescription (rows));
    EXPECT_EQ (item.getRows(), (Rows { 30, 250 }));
}

TEST_F (ProgramListSearchTest, AMoveInAFilteredListPutsTheSlotsBeforeTheSlotOfTheDropRow)
{
    type ("pad");
    const xTV200_data::LibraryData before = library();
    select ({ 2 });

    ASSERT_TRUE (drop (programDrag ({ 250 }), pointInRow (1, false)));
    test::deliverPendingMessages();

    EXPECT_EQ (nameAt (29), "P29");
    EXPECT_EQ (nameAt (30), "Pad Sweep");
    EXPECT_EQ (nameAt (31), "Glass Pad");
    EXPECT_EQ (nameAt (32), "P31");
    EXPECT_EQ (nameAt (250), "P249");
    EXPECT_EQ (nameAt (251), "P251");
    EXPECT_EQ (shownRows(), (Shown { { 10, "Warm Pad" }, { 30, "Pad Sweep" }, { 31, "Glass Pad" } }))
        << "the list shows the order of the drop";
    EXPECT_EQ (status(), Rows { 30 });

    ASSERT_TRUE (undoHistory().undo());
    test::deliverPendingMessages();
    EXPECT_TRUE (library() == before);

    // Below the last row: just after the last shown slot.
    ASSERT_TRUE (drop (programDrag ({ 10 }), pointInRow (2, true)));
    test::deliverPendingMessages();
    EXPECT_EQ (nameAt (10), "P11");
    EXPECT_EQ (nameAt (249), "Pad Sweep");
    EXPECT_EQ (nameAt (250), "Warm Pad");
    EXPECT_EQ (nameAt (251), "P251");
    EXPECT_EQ (shownRows(), (Shown { { 29, "Glass Pad" }, { 249, "Pad Sweep" }, { 250, "Warm Pad" } }));
    EXPECT_EQ (status(), Rows { 250 });
}

TEST_F (ProgramListSearchTest, CopyAndPresetDropsOnFilteredRowsReplaceTheirSlots)
{
    type ("pad");
    const xTV200_data::LibraryData before = library();

    juce::ModifierKeys::currentModifiers = juce::ModifierKeys (juce::ModifierKeys::ctrlModifier);
    ASSERT_TRUE (drop (programDrag ({ 10 }), pointInRow (2, true)));
    juce::ModifierKeys::currentModifiers = {};
    EXPECT_EQ (nameAt (250), "Warm Pad");
    EXPECT_EQ (changedSlots (before), Rows { 250 });
    EXPECT_EQ (status(), Rows { 250 });

    xTV200_data::PresetData preset;
    nameProgram (preset.getProgram (7), "Pad of Bells");
    xTV200_data::DataCenter::getInstance()->getPresets().append (preset);

    ASSERT_TRUE (drop (ui::PresetDataDragItem { "PresetDataDragItem", 0, 7 }.toVar(), pointInRow (1, true)));
    EXPECT_EQ (nameAt (30), "Pad of Bells");
    EXPECT_EQ (changedSlots (before), (Rows { 30, 250 }));
}

TEST_F (ProgramListSearchTest, AChangedLibraryIsFilteredAgainAndTheSelectionStaysOnItsSlot)
{
    type ("pad");
    select ({ 2 });

    nameProgram (library().getProgram (5), "Big Pad");
    data::DataChangeBroadcaster::getInstance()->triggerAsyncUpdate();
    test::deliverPendingMessages();

    EXPECT_EQ (shownRows().front(), std::make_pair (5, juce::String ("Big Pad")));
    EXPECT_EQ (numRows(), 4);
    EXPECT_EQ (selectedRows(), Rows { 3 });
    EXPECT_EQ (status(), Rows { 250 });
}

TEST_F (ProgramListSearchTest, NoMatchShowsAnEmptyListWithAHint)
{
    type ("no such sound");
    EXPECT_EQ (numRows(), 0);

    auto& programList = pane->getProgramList();
    programList.setBounds (0, 0, 330, 300);
    const auto image = programList.createComponentSnapshot (programList.getLocalBounds());
    int lightPixels = 0;
    for (int y = 30; y < 120; ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            lightPixels += image.getPixelAt (x, y).getBrightness() > 0.3f ? 1 : 0;
    EXPECT_GT (lightPixels, 50) << "the hint is drawn below the header";
}

TEST_F (ProgramListSearchTest, CtrlFFocusesTheFieldAndEscapeClearsIt)
{
    xTV200_ui::MainAppWindow window;
    commands().setFindCallback ([&] { window.focusProgramSearch(); });
    auto& content = *dynamic_cast<xTV200_ui::MainComponent*> (window.getContentComponent());
    auto& searchField = content.getLeftPane().getSearchField();
    auto& windowList = content.getLeftPane().getProgramList();
    auto* peer = window.getPeer();
    ASSERT_NE (peer, nullptr);

    peer->handleKeyPress (juce::KeyPress ('f', juce::ModifierKeys::commandModifier, 0));
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return searchField.hasKeyboardFocus (false); }, 20000));

    for (auto c : juce::String ("kaori"))
        peer->handleKeyPress (juce::KeyPress (static_cast<int> (c), {}, c));
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return windowList.getNumRows() == 1; }, 20000));
    windowList.getList().selectRow (0);
    EXPECT_EQ (status(), Rows { 120 });

    peer->handleKeyPress (juce::KeyPress (juce::KeyPress::escapeKey));
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return windowList.getNumRows() == 300; }, 20000));
    EXPECT_TRUE (searchField.isEmpty());
    EXPECT_EQ (status(), Rows { 120 });
    EXPECT_EQ (windowList.getList().getSelectedRow(), 120);
}
} // namespace
