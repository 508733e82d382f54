#include "ui/DuplicatesListComponent.h"

#include "base/LocalizedText.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/PresetDataChangeBroadcaster.h"

namespace xTV200_ui
{
using xTV200_data::LibraryDuplicates;

namespace
{
constexpr int rowHeight = 22;
constexpr int placeWidth = 190;
constexpr int nameWidth = 150;
constexpr int indent = 24;

juce::String formatNumber (int programIndex)
{
    return juce::String::formatted ("%03d", programIndex + 1);
}
} // namespace

DuplicatesListComponent::DuplicatesListComponent()
{
    hintLabel.setText (getLocalizedText ("DuplicatesHint"), juce::dontSendNotification);
    noneLabel.setText (getLocalizedText ("DuplicatesNone"), juce::dontSendNotification);

    for (auto* label : { &hintLabel, &noneLabel })
    {
        label->setFont (juce::Font (15.0f));
        label->setColour (juce::Label::textColourId, juce::Colours::black);
        label->setJustificationType (juce::Justification::topLeft);
        label->setMinimumHorizontalScale (1.0f);
    }

    list.setRowHeight (rowHeight);
    list.setOutlineThickness (1);
    list.setColour (juce::ListBox::outlineColourId, juce::Colours::grey);
    list.setColour (juce::ListBox::backgroundColourId, juce::Colours::white);

    addAndMakeVisible (hintLabel);
    addChildComponent (noneLabel);
    addAndMakeVisible (list);
    setSize (560, 480);
    refresh();

    data::DataChangeBroadcaster::getInstance()->addObserver (this);
    data::PresetDataChangeBroadcaster::getInstance()->addObserver (this);
}

DuplicatesListComponent::~DuplicatesListComponent()
{
    if (auto* broadcaster = data::PresetDataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeObserver (this);
    if (auto* broadcaster = data::DataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeObserver (this);
}

void DuplicatesListComponent::refresh()
{
    auto* dataCenter = xTV200_data::DataCenter::getInstance();
    groups = LibraryDuplicates::find (dataCenter->getLibrary(), dataCenter->getPresets());
    rows.clear();

    for (std::size_t group = 0; group < groups.size(); ++group)
        for (int copy = -1; copy < static_cast<int> (groups[group].size()); ++copy)
            rows.push_back ({group, copy});

    const auto none = groups.empty();
    noneLabel.setVisible (none);
    hintLabel.setVisible (! none);
    list.setVisible (! none);
    list.deselectAllRows();
    list.updateContent();
    list.repaint();
}

int DuplicatesListComponent::getNumRows()
{
    return static_cast<int> (rows.size());
}

const LibraryDuplicates::Copy* DuplicatesListComponent::getCopy (int row) const
{
    if (! juce::isPositiveAndBelow (row, static_cast<int> (rows.size())) || rows[(size_t) row].copy < 0)
        return nullptr;

    return &groups[rows[(size_t) row].group][(size_t) rows[(size_t) row].copy];
}

int DuplicatesListComponent::getLibrarySlot (int row) const
{
    const auto* copy = getCopy (row);
    return copy != nullptr && copy->isInLibrary() ? copy->programIndex : -1;
}

juce::String DuplicatesListComponent::getPlaceText (const LibraryDuplicates::Copy& copy) const
{
    if (copy.isInLibrary())
        return getLocalizedText ("DuplicatesLibraryPlace").replace ("%1", formatNumber (copy.programIndex));

    const auto& information = xTV200_data::DataCenter::getInstance()->getPresets().getPreset (copy.presetIndex).getInformation();
    const auto presetName = information.name.isNotEmpty() ? information.name : information.dataID;
    return presetName + " " + formatNumber (copy.programIndex);
}

juce::String DuplicatesListComponent::getKindText (const LibraryDuplicates::Copy& copy, bool isFirst)
{
    if (isFirst)
        return getLocalizedText ("DuplicatesFirst");

    return getLocalizedText (copy.renamed ? "DuplicatesRenamed" : "DuplicatesIdentical");
}

juce::String DuplicatesListComponent::getRowText (int row) const
{
    if (! juce::isPositiveAndBelow (row, static_cast<int> (rows.size())))
        return {};

    const auto& [group, index] = rows[(size_t) row];

    if (index < 0)
        return getLocalizedText ("DuplicatesGroup")
            .replace ("%1", juce::String (static_cast<int> (group) + 1))
            .replace ("%2", juce::String (static_cast<int> (groups[group].size())));

    const auto& copy = groups[group][(size_t) index];
    return getPlaceText (copy) + "\t" + copy.name.trimEnd() + "\t" + getKindText (copy, index == 0);
}

void DuplicatesListComponent::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool selected)
{
    if (! juce::isPositiveAndBelow (row, static_cast<int> (rows.size())))
        return;

    const auto isHeading = rows[(size_t) row].copy < 0;

    if (selected)
        g.fillAll (juce::Colours::lightblue);
    else if (isHeading)
        g.fillAll (juce::Colour (0xffececec));

    g.setColour (juce::Colours::black);
    const auto columns = juce::StringArray::fromTokens (getRowText (row), "\t", {});

    if (isHeading)
    {
        g.setFont (juce::Font (15.0f, juce::Font::bold));
        g.drawText (columns[0], 8, 0, width - 16, height, juce::Justification::centredLeft, true);
        return;
    }

    // The copies that only the name tells apart stand out from identical ones.
    g.setFont (juce::Font (15.0f));
    g.drawText (columns[0], indent, 0, placeWidth - 8, height, juce::Justification::centredLeft, true);
    g.drawText (columns[1], indent + placeWidth, 0, nameWidth - 8, height, juce::Justification::centredLeft, true);

    if (getCopy (row)->renamed)
        g.setColour (juce::Colour (0xff9a3412));

    g.drawText (columns[2], indent + placeWidth + nameWidth, 0, width - indent - placeWidth - nameWidth - 8, height,
                juce::Justification::centredLeft, true);
}

void DuplicatesListComponent::listBoxItemDoubleClicked (int row, const juce::MouseEvent&)
{
    chooseRow (row);
}

void DuplicatesListComponent::returnKeyPressed (int lastRowSelected)
{
    chooseRow (lastRowSelected);
}

void DuplicatesListComponent::chooseRow (int row)
{
    if (const auto slot = getLibrarySlot (row); slot >= 0 && onLibrarySlotChosen)
        onLibrarySlotChosen (slot);
}

void DuplicatesListComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
}

void DuplicatesListComponent::resized()
{
    // Room for four lines: the label spreads its text over as many as fit,
    // and the Japanese texts take three at the narrowest width.
    auto area = getLocalBounds().reduced (12);
    const auto textArea = area.removeFromTop (64);
    noneLabel.setBounds (textArea);
    hintLabel.setBounds (textArea);
    area.removeFromTop (4);
    list.setBounds (area);
}
} // namespace xTV200_ui
