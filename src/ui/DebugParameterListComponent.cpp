#include "ui/DebugParameterListComponent.h"

#include "base/LocalizedText.h"
#include "data/CurrentProgramData.h"
#include "data/ParameterGroup.h"
#include "ui/CTRVClipboard.h"
#include "ui/DebugProgramDescription.h"

namespace xTV200_ui
{
namespace
{
const char* stateKey (const xTV200_data::ParameterListEntry& entry)
{
    if (! entry.hasRecord)
        return "DebugWindowStateNoRecord";

    return entry.active ? "DebugWindowStateActive" : "DebugWindowStateInactive";
}
} // namespace

DebugParameterListComponent::DebugParameterListComponent()
    : watcher ([this] { refresh(); })
{
    programLabel.setFont (juce::Font (15.0f, juce::Font::bold));
    addAndMakeVisible (programLabel);

    filterLabel.setText (getLocalizedText ("DebugWindowFilter"), juce::dontSendNotification);
    filterLabel.setJustificationType (juce::Justification::centredRight);
    addAndMakeVisible (filterLabel);

    filterEditor.onTextChange = [this] { applyFilter(); };
    addAndMakeVisible (filterEditor);

    copyButton.setButtonText (getLocalizedText ("DebugWindowCopy"));
    copyButton.onClick = [this] { copyToClipboard(); };
    addAndMakeVisible (copyButton);

    addColumns();
    table.setModel (this);
    table.setRowHeight (20);
    table.getHeader().setStretchToFitActive (true);
    addAndMakeVisible (table);

    refresh();
}

DebugParameterListComponent::~DebugParameterListComponent()
{
    table.setModel (nullptr);
}

void DebugParameterListComponent::addColumns()
{
    struct Column
    {
        int id;
        const char* key;
        int width;
    };

    const Column columns[]{
        {groupColumn, "DebugWindowColumnGroup", 70},      {indexColumn, "DebugWindowColumnIndex", 60},
        {sectionColumn, "DebugWindowColumnSection", 170}, {nameColumn, "DebugWindowColumnName", 170},
        {valueColumn, "DebugWindowColumnValue", 60},      {textColumn, "DebugWindowColumnText", 160},
        {stateColumn, "DebugWindowColumnState", 110},
    };

    auto& header = table.getHeader();

    for (const auto& column : columns)
        header.addColumn (getLocalizedText (column.key), column.id, column.width, 40, -1,
                          juce::TableHeaderComponent::notSortable);
}

void DebugParameterListComponent::resized()
{
    auto area = getLocalBounds().reduced (8);
    programLabel.setBounds (area.removeFromTop (24));
    area.removeFromTop (4);

    auto controls = area.removeFromTop (26);
    copyButton.setBounds (controls.removeFromRight (100));
    controls.removeFromRight (8);
    filterLabel.setBounds (controls.removeFromLeft (
        juce::jmax (60, filterLabel.getFont().getStringWidth (filterLabel.getText()) + 12)));
    filterEditor.setBounds (controls.removeFromLeft (juce::jmin (280, controls.getWidth())));

    area.removeFromTop (6);
    table.setBounds (area);
}

void DebugParameterListComponent::refresh()
{
    const auto& current = *xTV200_data::CurrentProgramData::getInstance();
    programLabel.setText (describeCurrentProgram(), juce::dontSendNotification);

    // With no current program there is nothing to list: the initial program
    // the data answers with then is no program of the user's.
    if (current.getMode() == xTV200_data::CurrentProgramData::noProgram)
        entries.clear();
    else
        entries = xTV200_data::listProgramParameters (
            {current.getProgram().getBytes(), xTV200_data::ProgramData::numBytes});

    applyFilter();
}

void DebugParameterListComponent::applyFilter()
{
    const auto word = filterEditor.getText();
    shown.clear();

    for (const auto& entry : entries)
        if (xTV200_data::matchesParameterFilter (entry, word))
            shown.push_back (entry);

    table.updateContent();
    table.repaint();
}

bool DebugParameterListComponent::copyToClipboard() const
{
    const auto text = xTV200_data::writeParameterListing (shown);
    const auto utf8 = text.toUTF8();
    return CTRVClipboard::getInstance()->setData (
        juce::MemoryBlock (utf8.getAddress(), utf8.sizeInBytes() - 1), "TEXT");
}

juce::String DebugParameterListComponent::getCellText (int row, int columnId) const
{
    if (row < 0 || row >= static_cast<int> (shown.size()))
        return {};

    const auto& entry = shown[static_cast<size_t> (row)];

    switch (columnId)
    {
    case groupColumn:
        return juce::String (entry.id.group);
    case indexColumn:
        return juce::String (entry.id.index);
    case sectionColumn:
    {
        const auto* group = xTV200_data::getParameterGroup (entry.id.group);
        return group != nullptr ? juce::String (group->section) : juce::String();
    }
    case nameColumn:
        return entry.info.name;
    case valueColumn:
        return juce::String (entry.value);
    case textColumn:
        return entry.text;
    case stateColumn:
        return getLocalizedText (stateKey (entry));
    default:
        return {};
    }
}

int DebugParameterListComponent::getNumRows()
{
    return static_cast<int> (shown.size());
}

void DebugParameterListComponent::paintRowBackground (juce::Graphics& g, int row, int, int, bool selected)
{
    if (selected)
        g.fillAll (juce::Colour (0xffc8dcf0));
    else if (row % 2 != 0)
        g.fillAll (juce::Colour (0xfff4f4f4));
}

void DebugParameterListComponent::paintCell (juce::Graphics& g, int row, int columnId, int width, int height,
                                             bool)
{
    if (row < 0 || row >= static_cast<int> (shown.size()))
        return;

    // Parameters the synthesizer ignores in this program are greyed out.
    g.setColour (shown[static_cast<size_t> (row)].active ? juce::Colours::black : juce::Colours::grey);
    g.setFont (14.0f);
    const auto justification =
        columnId == valueColumn ? juce::Justification::centredRight : juce::Justification::centredLeft;
    g.drawText (getCellText (row, columnId), 4, 0, width - 8, height, justification, true);
}
} // namespace xTV200_ui
