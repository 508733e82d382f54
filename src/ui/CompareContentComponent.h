#pragma once

#include "app/ComparedProgram.h"
#include "data/ProgramComparison.h"
#include "ui/CurrentProgramWatcher.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <vector>

namespace xTV200_ui
{
/** The Compare window's content: two programs side by side through the
    parameter map (group, parameter, the text of A and of B), only the
    parameters that differ unless "Show all parameters" is ticked. The name
    is one row with both names rather than twelve rows of letters.

    Above the table, each side names where its program comes from and lets
    the user pick another program number of that source, or a program of a
    library, program or preset file. A line below says when the two are the
    same sound, or the same sound under different names.

    It compares again whenever the library or the current program changes.
    Message thread only.
*/
class CompareContentComponent final : public juce::Component, private juce::TableListBoxModel
{
public:
    enum ColumnIds
    {
        groupColumn = 1,
        parameterColumn,
        firstColumn,
        secondColumn
    };

    CompareContentComponent (xTV200_application::ComparedProgram first,
                             xTV200_application::ComparedProgram second);
    ~CompareContentComponent() override;

    void resized() override;

    /** Replaces both sides and compares again. */
    void setPrograms (xTV200_application::ComparedProgram first, xTV200_application::ComparedProgram second);

    /** Side 0 is A, side 1 is B. */
    const xTV200_application::ComparedProgram& getProgram (int side) const;

    /** Reads the chosen file and, when it holds programs, makes its program
        at programIndex (clamped) that side's; otherwise tells the user why. */
    bool takeProgramFromFile (int side, const juce::File& file, int programIndex = 0);

    /** Compares again with what the sides hold now. */
    void refresh();

    /** The parameters compared, after the toggle. */
    const std::vector<xTV200_data::ParameterComparison>& getShownComparisons() const noexcept
    {
        return shown;
    }

    /** The table's rows: the name's twelve characters make one "Program
        Name" row with both names, every other parameter a row of its own. */
    int getNumShownRows() const noexcept { return static_cast<int> (rows.size()); }

    /** The text a cell of a shown row draws; empty outside the rows. */
    juce::String getCellText (int row, int columnId) const;

    /** The side's header as shown: its source and its program. */
    juce::String getSideDescription (int side) const;

    /** The line under the sides: same sound, renamed only, or empty. */
    juce::String getSummary() const { return summaryLabel.getText(); }

    juce::ToggleButton& getShowAllButton() noexcept { return showAllButton; }
    juce::Button& getFileButton (int side) noexcept { return sides[checkedSide (side)].fileButton; }
    juce::ComboBox& getProgramBox (int side) noexcept { return sides[checkedSide (side)].programBox; }
    juce::TableListBox& getTable() noexcept { return table; }

private:
    struct Row
    {
        juce::String group;
        juce::String parameter;
        juce::String first;
        juce::String second;
        bool differs = false;
    };

    struct SideControls
    {
        juce::Label letterLabel;
        juce::Label sourceLabel;
        juce::ComboBox programBox;
        juce::TextButton fileButton;
    };

    static size_t checkedSide (int side) noexcept { return side == 0 ? 0u : 1u; }

    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;

    void setUpSide (int side);
    void updateSide (int side);
    void chooseFile (int side);
    void updateSummary();
    void makeRows();
    void addColumns();
    void layOutSide (SideControls& controls, juce::Rectangle<int> row);

    std::array<xTV200_application::ComparedProgram, 2> programs;
    std::vector<xTV200_data::ParameterComparison> shown;
    std::vector<Row> rows;

    std::array<SideControls, 2> sides;
    juce::Label summaryLabel;
    juce::ToggleButton showAllButton;
    juce::TableListBox table;
    CurrentProgramWatcher watcher;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CompareContentComponent)
};
} // namespace xTV200_ui
