#pragma once

#include "app/LibrarianTwitterAccount.h"
#include "app/PreferencesDataChangeBroadcasterObserver.h"
#include "ui/ProgramListComponent.h"
#include "ui/ProgramListController.h"
#include "ui/ProgramListLookAndFeel.h"
#include "ui/ProgramListSharingSource.h"
#include "ui/ProgramListView.h"

namespace xTV200_ui
{
/** The main window's left pane: the search field and, below it, the program
    list of the data centre's library, with its row height taken from the
    preferences. What is typed in the field filters the list as it is typed
    (name, category, programmer or comment, in any letter case); Escape in the
    field clears it and brings every program back, and so does a selection made
    elsewhere (the duplicates window, say) of a program the search hides. */
class LeftPaneComponent final : public juce::Component,
                                public application::PreferencesDataChangeBroadcasterObserver
{
public:
    LeftPaneComponent();
    ~LeftPaneComponent() override;

    void resized() override;
    void preferencesChanged() override;

    /** What the sharing client tells when its account or the new-tweet counts
        change: the list's tweet marks follow. */
    void sharingStateChanged();

    /** The sharing account, the new-tweet counts and the tweet dialog the
        list's rows use; none of them is owned, and null pointers mean no
        account and no new tweets. The pane starts with the librarian's
        account, the counts of the counts holder and the tweet dialog, and
        follows the account and the counts as they change. */
    void setTwitterAccountState (const twitter::TwitterAccountState* account);
    void setNewPresetTweetCounter (const xTV200_twitter::NewPresetTweetCounter* counter);
    void setTweetDialogLauncher (std::function<void (int presetIndex, int programIndex)> launcher);

    ProgramListComponent& getProgramList() noexcept { return programList; }
    juce::TextEditor& getSearchField() noexcept { return searchField; }

    /** Puts the keyboard focus in the search field with its text selected, so
        that typing replaces it. */
    void focusSearchField();

    static constexpr int searchFieldHeight = 30;

    /** The row height the preferences ask for, at least 1. */
    static int getPreferredRowHeight();

private:
    void applySearch();
    void clearSearch();

    // Before the view and the list, which hold on to them.
    xTV200_application::LibrarianTwitterAccount librarianAccount;
    ProgramListSharingSource sharingSource{[this] { sharingStateChanged(); }};
    ProgramListView view;
    ProgramListController controller;
    ProgramListLookAndFeel lookAndFeel;
    ProgramListComponent programList{view, controller};
    juce::TextEditor searchField{"Program Search"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LeftPaneComponent)
};
} // namespace xTV200_ui
