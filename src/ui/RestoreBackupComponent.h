#pragma once

#include "file/LibraryBackups.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace ui
{
/** The list of kept backups, newest first, each with its local date and why
    it was kept. Open ends the dialog with 1 (then getChosenFile() names the
    selected backup), Cancel with 0. Open is disabled while nothing is
    selected. */
class RestoreBackupComponent final : public juce::Component,
                                     private juce::ListBoxModel
{
public:
    explicit RestoreBackupComponent (std::vector<xTV200_file::LibraryBackups::Entry> backups);
    ~RestoreBackupComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The selected backup's file; a default File when none. */
    juce::File getChosenFile() const;

    /** The text of one row: the date and the kind. */
    static juce::String describe (const xTV200_file::LibraryBackups::Entry& entry);

private:
    int getNumRows() override;
    void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool selected) override;
    void selectedRowsChanged (int lastRowSelected) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;

    std::vector<xTV200_file::LibraryBackups::Entry> entries;
    juce::Label messageLabel;
    juce::ListBox list { "BackupList", this };
    juce::TextButton openButton { "OpenButton" };
    juce::TextButton cancelButton { "CancelButton" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RestoreBackupComponent)
};
} // namespace ui
