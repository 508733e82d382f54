#pragma once

#include "data/DataChangeObserver.h"
#include "data/LibraryDuplicates.h"
#include "data/PresetDataChangeBroadcasterObserver.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace xTV200_ui
{
/** The content of the duplicates window: every sound the data centre's
    library holds twice or shares with an installed preset (see
    LibraryDuplicates), one heading row per sound and one row per copy with
    where it is, its name and whether it is the first, an identical or a
    renamed copy. With no duplicate, one line says so.

    It looks again whenever the library changes (edits, undo, open) or the
    installed presets are reloaded, on the message thread: the 300 programs
    against a handful of bundles take a few milliseconds. Double-clicking a
    library copy (or Return on it) calls onLibrarySlotChosen with its slot.
*/
class DuplicatesListComponent final : public juce::Component,
                                      private juce::ListBoxModel,
                                      private data::DataChangeObserver,
                                      private data::PresetDataChangeBroadcasterObserver
{
public:
    DuplicatesListComponent();
    ~DuplicatesListComponent() override;

    /** Called with the 0-based slot of the library copy the user chose. */
    std::function<void (int slot)> onLibrarySlotChosen;

    /** Finds the duplicates again and shows them. */
    void refresh();

    int getNumRows() override;

    /** The row's texts joined by tabs: a heading, or place, name and kind. */
    juce::String getRowText (int row) const;

    /** The library slot a row shows, or -1 for a heading or a preset's copy. */
    int getLibrarySlot (int row) const;

    bool isShowingNoDuplicates() const { return noneLabel.isVisible(); }
    juce::ListBox& getList() noexcept { return list; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    struct Row
    {
        std::size_t group = 0;
        int copy = -1; // -1: the sound's heading
    };

    const xTV200_data::LibraryDuplicates::Copy* getCopy (int row) const;
    juce::String getPlaceText (const xTV200_data::LibraryDuplicates::Copy& copy) const;
    static juce::String getKindText (const xTV200_data::LibraryDuplicates::Copy& copy, bool isFirst);

    void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool selected) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;
    void returnKeyPressed (int lastRowSelected) override;
    void chooseRow (int row);

    void dataChanged() override { refresh(); }
    void presetDataChanged() override { refresh(); }

    std::vector<xTV200_data::LibraryDuplicates::Group> groups;
    std::vector<Row> rows;
    juce::Label hintLabel;
    juce::Label noneLabel;
    juce::ListBox list { "DuplicateList", this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuplicatesListComponent)
};
} // namespace xTV200_ui
