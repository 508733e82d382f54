#include "ui/RestoreBackupComponent.h"

#include "base/CTRVResource.h"
#include "ui/ModalDialogRunner.h"

namespace ui
{
namespace
{
juce::String text (const char* key)
{
    return CTRVResource::getInstance()->getText (key);
}
} // namespace

RestoreBackupComponent::RestoreBackupComponent (std::vector<xTV200_file::LibraryBackups::Entry> backups)
    : entries (std::move (backups))
{
    messageLabel.setText (text (entries.empty() ? "RestoreBackupNone" : "RestoreBackupMessage"),
                          juce::dontSendNotification);
    messageLabel.setFont (juce::Font (15.0f, juce::Font::plain));
    list.setRowHeight (22);
    list.setOutlineThickness (1);
    list.setColour (juce::ListBox::outlineColourId, juce::Colours::grey);
    list.updateContent();
    if (! entries.empty())
        list.selectRow (0);

    openButton.setButtonText (text ("RestoreBackupOpen"));
    cancelButton.setButtonText (text ("RestoreBackupCancel"));
    openButton.setEnabled (! entries.empty());
    openButton.onClick = [this] { ModalDialogRunner::finish (*this, 1); };
    cancelButton.onClick = [this] { ModalDialogRunner::finish (*this, 0); };

    for (auto* child : std::initializer_list<juce::Component*> { &messageLabel, &list, &openButton, &cancelButton })
        addAndMakeVisible (child);

    setSize (460, 330);
}

RestoreBackupComponent::~RestoreBackupComponent() = default;

juce::String RestoreBackupComponent::describe (const xTV200_file::LibraryBackups::Entry& entry)
{
    // Shown in the user's local time; the names keep UTC.
    return entry.time.formatted ("%Y-%m-%d %H:%M:%S") + "    "
           + text (entry.kind == xTV200_file::LibraryBackups::Kind::beforeReceive ? "RestoreBackupKindReceive"
                                                                                   : "RestoreBackupKindWrite");
}

void RestoreBackupComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
}

void RestoreBackupComponent::resized()
{
    auto area = getLocalBounds().reduced (16);
    messageLabel.setBounds (area.removeFromTop (24));
    area.removeFromTop (8);
    auto buttons = area.removeFromBottom (24);
    area.removeFromBottom (12);
    list.setBounds (area);
    cancelButton.setBounds (buttons.removeFromRight (96));
    buttons.removeFromRight (8);
    openButton.setBounds (buttons.removeFromRight (96));
}

juce::File RestoreBackupComponent::getChosenFile() const
{
    const auto row = list.getSelectedRow();
    return juce::isPositiveAndBelow (row, (int) entries.size()) ? entries[(size_t) row].file : juce::File();
}

int RestoreBackupComponent::getNumRows()
{
    return (int) entries.size();
}

void RestoreBackupComponent::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool selected)
{
    if (! juce::isPositiveAndBelow (row, (int) entries.size()))
        return;

    if (selected)
        g.fillAll (juce::Colours::lightblue);

    g.setColour (juce::Colours::black);
    g.setFont (juce::Font (15.0f));
    g.drawText (describe (entries[(size_t) row]), 8, 0, width - 16, height, juce::Justification::centredLeft, true);
}

void RestoreBackupComponent::selectedRowsChanged (int)
{
    openButton.setEnabled (list.getSelectedRow() >= 0);
}

void RestoreBackupComponent::listBoxItemDoubleClicked (int row, const juce::MouseEvent&)
{
    list.selectRow (row);
    ModalDialogRunner::finish (*this, 1);
}
} // namespace ui
