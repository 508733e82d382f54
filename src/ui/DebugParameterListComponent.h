#pragma once

#include "data/ParameterListing.h"
#include "ui/CurrentProgramWatcher.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace xTV200_ui
{
/** Every parameter of the current program through the parameter map, as the
    command-line tool's "params" lists them: group, index, section, name, raw
    value, the text the synthesizer shows, and whether it is active.

    It reads the program again whenever the current program or the library
    changes (selection, edits, undo, receive). A typed word keeps only the
    parameters it matches; Copy puts the rows shown on the clipboard as
    tab-separated text. Message thread only.
*/
class DebugParameterListComponent final : public juce::Component, private juce::TableListBoxModel
{
public:
    enum ColumnIds
    {
        groupColumn = 1,
        indexColumn,
        sectionColumn,
        nameColumn,
        valueColumn,
        textColumn,
        stateColumn
    };

    DebugParameterListComponent();
    ~DebugParameterListComponent() override;

    void resized() override;

    /** Reads the current program again and applies the filter. */
    void refresh();

    /** The rows shown, after the filter. */
    const std::vector<xTV200_data::ParameterListEntry>& getShownEntries() const noexcept { return shown; }

    /** The text a cell of a shown row draws; empty outside the rows. */
    juce::String getCellText (int row, int columnId) const;

    /** The line above the table that names the current program. */
    juce::String getProgramDescription() const { return programLabel.getText(); }

    juce::TextEditor& getFilterEditor() noexcept { return filterEditor; }
    juce::Button& getCopyButton() noexcept { return copyButton; }
    juce::TableListBox& getTable() noexcept { return table; }

    /** Puts the rows shown on the clipboard; false when it could not. */
    bool copyToClipboard() const;

private:
    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;

    void applyFilter();
    void addColumns();

    std::vector<xTV200_data::ParameterListEntry> entries;
    std::vector<xTV200_data::ParameterListEntry> shown;

    juce::Label programLabel;
    juce::Label filterLabel;
    juce::TextEditor filterEditor;
    juce::TextButton copyButton;
    juce::TableListBox table;
    CurrentProgramWatcher watcher;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DebugParameterListComponent)
};
} // namespace xTV200_ui
