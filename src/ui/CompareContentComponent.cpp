#include "ui/CompareContentComponent.h"

#include "app/gui/FileDialogProcessor.h"
#include "app/gui/FileErrorAlert.h"
#include "base/LocalizedText.h"
#include "data/ParameterGroup.h"
#include "data/SoundFingerprint.h"
#include "file/FileResultCodes.h"

#include <algorithm>
#include <cstring>

namespace xTV200_ui
{
namespace
{
using xTV200_application::ComparedProgram;

juce::String getValueText (const xTV200_data::ParameterListEntry& entry)
{
    if (! entry.hasRecord)
        return "-";

    return entry.text.isNotEmpty() ? entry.text : juce::String (entry.value);
}

/** The name that tells apart the records a section holds twice (the
    filter's and the amplifier's Attack Time), where the map has one. */
juce::String getParameterName (const xTV200_data::ParameterInfo& info)
{
    return juce::String (info.qualifiedName).isNotEmpty() ? juce::String (info.qualifiedName)
                                                          : juce::String (info.name);
}

bool isNameCharacter (xTV200_data::ParameterId id)
{
    return id.group == 0 && id.index < xTV200_data::ProgramData::nameLength;
}

/** The same bytes, name included; the texts kept beside them (category,
    comment) do not make a sound. */
bool haveSameBytes (const xTV200_data::ProgramData& first, const xTV200_data::ProgramData& second)
{
    return std::memcmp (first.getBytes(), second.getBytes(), xTV200_data::ProgramData::numBytes) == 0;
}

const juce::Colour differingRowColour (0xfffff2c8);
} // namespace

CompareContentComponent::CompareContentComponent (ComparedProgram first, ComparedProgram second)
    : programs{std::move (first), std::move (second)}
    , watcher ([this] { refresh(); })
{
    setUpSide (0);
    setUpSide (1);

    summaryLabel.setFont (juce::Font (15.0f, juce::Font::bold));
    addAndMakeVisible (summaryLabel);

    showAllButton.setButtonText (getLocalizedText ("CompareShowAll"));
    showAllButton.onClick = [this] { refresh(); };
    addAndMakeVisible (showAllButton);

    addColumns();
    table.setModel (this);
    table.setRowHeight (20);
    table.getHeader().setStretchToFitActive (true);
    // The columns stretch to the width: only the rows need scrolling.
    table.getViewport()->setScrollBarsShown (true, false);
    addAndMakeVisible (table);

    setSize (760, 560);
    refresh();
}

CompareContentComponent::~CompareContentComponent()
{
    table.setModel (nullptr);
}

void CompareContentComponent::setUpSide (int side)
{
    auto& controls = sides[checkedSide (side)];
    controls.letterLabel.setText (side == 0 ? "A" : "B", juce::dontSendNotification);
    controls.letterLabel.setFont (juce::Font (17.0f, juce::Font::bold));
    controls.letterLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (controls.letterLabel);

    controls.sourceLabel.setFont (juce::Font (15.0f));
    addAndMakeVisible (controls.sourceLabel);

    controls.programBox.onChange = [this, side]
    {
        const auto id = sides[checkedSide (side)].programBox.getSelectedId();
        auto& program = programs[checkedSide (side)];

        if (id > 0 && program.getSource() != ComparedProgram::Source::current)
        {
            program = program.withProgramIndex (id - 1);
            refresh();
        }
    };
    addAndMakeVisible (controls.programBox);

    controls.fileButton.setButtonText (getLocalizedText ("CompareFromFile"));
    controls.fileButton.onClick = [this, side] { chooseFile (side); };
    addAndMakeVisible (controls.fileButton);
}

void CompareContentComponent::addColumns()
{
    struct Column
    {
        int id;
        juce::String title;
        int width;
    };

    const Column columns[]{
        {groupColumn, getLocalizedText ("CompareColumnGroup"), 170},
        {parameterColumn, getLocalizedText ("CompareColumnParameter"), 190},
        {firstColumn, "A", 170},
        {secondColumn, "B", 170},
    };

    for (const auto& column : columns)
        table.getHeader().addColumn (column.title, column.id, column.width, 40, -1,
                                     juce::TableHeaderComponent::notSortable);
}

void CompareContentComponent::resized()
{
    auto area = getLocalBounds().reduced (8);
    layOutSide (sides[0], area.removeFromTop (28));
    area.removeFromTop (4);
    layOutSide (sides[1], area.removeFromTop (28));
    area.removeFromTop (6);

    auto line = area.removeFromTop (26);
    // The tick box and a margin beside the text.
    const auto toggleWidth = juce::Font (15.0f).getStringWidth (showAllButton.getButtonText()) + 40;
    showAllButton.setBounds (line.removeFromRight (juce::jmin (line.getWidth() / 2, toggleWidth)));
    summaryLabel.setBounds (line);

    area.removeFromTop (6);
    table.setBounds (area);
}

void CompareContentComponent::layOutSide (SideControls& controls, juce::Rectangle<int> row)
{
    controls.letterLabel.setBounds (row.removeFromLeft (24));
    const auto buttonWidth = controls.fileButton.getBestWidthForHeight (row.getHeight()) + 16;
    controls.fileButton.setBounds (row.removeFromRight (juce::jmax (110, buttonWidth)));
    row.removeFromRight (8);
    controls.sourceLabel.setBounds (row.removeFromLeft (juce::jmin (260, row.getWidth() / 3)));
    controls.programBox.setBounds (row);
}

void CompareContentComponent::setPrograms (ComparedProgram first, ComparedProgram second)
{
    programs = {std::move (first), std::move (second)};
    refresh();
}

const ComparedProgram& CompareContentComponent::getProgram (int side) const
{
    return programs[checkedSide (side)];
}

void CompareContentComponent::chooseFile (int side)
{
    const auto file = xTV200_application::FileDialogProcessor::chooseFileToCompare();

    if (file != juce::File())
        takeProgramFromFile (side, file);
}

bool CompareContentComponent::takeProgramFromFile (int side, const juce::File& file, int programIndex)
{
    auto source = std::make_shared<xTV200_file::ProgramSourceFile>();

    if (const auto code = source->read (file); code != file::ReadResult::noError)
    {
        xTV200_application::FileErrorAlert().showReadError (code);
        return false;
    }

    programs[checkedSide (side)] = ComparedProgram::fileProgram (std::move (source), programIndex);
    refresh();
    return true;
}

void CompareContentComponent::refresh()
{
    updateSide (0);
    updateSide (1);

    const auto bothShown = programs[0].hasProgram() && programs[1].hasProgram();
    shown = bothShown
                ? xTV200_data::compareProgramParameters (programs[0].getProgram(), programs[1].getProgram(),
                                                         ! showAllButton.getToggleState())
                : std::vector<xTV200_data::ParameterComparison>();
    makeRows();
    updateSummary();

    table.updateContent();
    table.repaint();
}

void CompareContentComponent::updateSide (int side)
{
    const auto& program = programs[checkedSide (side)];
    auto& controls = sides[checkedSide (side)];
    controls.sourceLabel.setText (program.getSourceName(), juce::dontSendNotification);
    controls.sourceLabel.setTooltip (
        program.getSource() == ComparedProgram::Source::file ? program.getSourceName() : juce::String());

    // The box is filled again each time: the library's names change as it is edited.
    auto& box = controls.programBox;
    box.clear (juce::dontSendNotification);

    if (program.getSource() == ComparedProgram::Source::current)
    {
        box.addItem (program.describeProgram(), 1);
        box.setSelectedId (1, juce::dontSendNotification);
        box.setEnabled (false);
        return;
    }

    for (int i = 0; i < program.getNumPrograms(); ++i)
        box.addItem (program.getNumberedName (i), i + 1);

    box.setSelectedId (program.getProgramIndex() + 1, juce::dontSendNotification);
    box.setEnabled (program.getNumPrograms() > 1);
}

void CompareContentComponent::updateSummary()
{
    juce::String summary;

    if (! programs[0].hasProgram() || ! programs[1].hasProgram())
        summary = getLocalizedText ("CompareNoCurrentProgram");
    else if (haveSameBytes (programs[0].getProgram(), programs[1].getProgram()))
        summary = getLocalizedText ("CompareSameSound");
    else if (xTV200_data::getSoundFingerprint (programs[0].getProgram()) ==
             xTV200_data::getSoundFingerprint (programs[1].getProgram()))
        summary = getLocalizedText ("CompareRenamedOnly");
    else
        summary = getLocalizedText ("CompareDifferenceCount") + " " +
                  juce::String (
                      std::count_if (rows.begin(), rows.end(), [] (const Row& row) { return row.differs; }));

    summaryLabel.setText (summary, juce::dontSendNotification);
}

juce::String CompareContentComponent::getSideDescription (int side) const
{
    const auto& controls = sides[checkedSide (side)];
    return controls.sourceLabel.getText() + " " + controls.programBox.getText();
}

void CompareContentComponent::makeRows()
{
    rows.clear();
    bool nameShown = false;

    for (const auto& comparison : shown)
    {
        const auto* group = xTV200_data::getParameterGroup (comparison.first.id.group);
        const juce::String section = group != nullptr ? group->section : "";

        if (! isNameCharacter (comparison.first.id))
        {
            rows.push_back ({section, getParameterName (comparison.first.info),
                             getValueText (comparison.first), getValueText (comparison.second),
                             comparison.differs()});
            continue;
        }

        // Only the characters that differ are compared unless all are shown:
        // any of them stands for the whole name.
        if (! nameShown)
            rows.push_back ({section, getLocalizedText ("CompareProgramName"),
                             programs[0].getProgram().getName().trimEnd(),
                             programs[1].getProgram().getName().trimEnd(), false});

        nameShown = true;
        rows.back().differs = rows.back().differs || comparison.differs();
    }
}

juce::String CompareContentComponent::getCellText (int row, int columnId) const
{
    if (row < 0 || row >= getNumShownRows())
        return {};

    const auto& shownRow = rows[static_cast<size_t> (row)];

    switch (columnId)
    {
    case groupColumn:
        return shownRow.group;
    case parameterColumn:
        return shownRow.parameter;
    case firstColumn:
        return shownRow.first;
    case secondColumn:
        return shownRow.second;
    default:
        return {};
    }
}

int CompareContentComponent::getNumRows()
{
    return getNumShownRows();
}

void CompareContentComponent::paintRowBackground (juce::Graphics& g, int row, int, int, bool selected)
{
    if (selected)
        g.fillAll (juce::Colour (0xffc8dcf0));
    else if (showAllButton.getToggleState() && row >= 0 && row < getNumShownRows() &&
             rows[static_cast<size_t> (row)].differs)
        g.fillAll (differingRowColour);
    else if (row % 2 != 0)
        g.fillAll (juce::Colour (0xfff4f4f4));
}

void CompareContentComponent::paintCell (juce::Graphics& g, int row, int columnId, int width, int height,
                                         bool)
{
    if (row < 0 || row >= getNumShownRows())
        return;

    const auto differingValue =
        rows[static_cast<size_t> (row)].differs && (columnId == firstColumn || columnId == secondColumn);
    g.setColour (juce::Colours::black);
    g.setFont (juce::Font (14.0f, differingValue ? juce::Font::bold : juce::Font::plain));
    g.drawText (getCellText (row, columnId), 4, 0, width - 8, height, juce::Justification::centredLeft, true);
}
} // namespace xTV200_ui
