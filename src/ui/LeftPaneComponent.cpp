#include "ui/LeftPaneComponent.h"

#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "app/PreferencesDataChangeBroadcaster.h"
#include "base/LocalizedText.h"
#include "data/DataCenter.h"
#include "data/ProgramSearch.h"
#include "ui/TweetDialog.h"

namespace xTV200_ui
{
LeftPaneComponent::LeftPaneComponent()
    : view (xTV200_data::DataCenter::getInstance()->getLibrary()),
      controller (xTV200_data::DataCenter::getInstance()->getLibrary())
{
    programList.setName ("Program List");
    programList.setDragNames ("ProgramListDragItem", "PresetDataDragItem");
    programList.setMarkerColours (juce::Colour (0xff730303), juce::Colour (0xdd430303));
    programList.setRowHeight (getPreferredRowHeight());

    auto& list = programList.getList();
    list.setHeaderHeight (28);
    list.setColour (juce::ListBox::backgroundColourId, juce::Colours::black);
    programList.setLookAndFeel (&lookAndFeel);
    programList.setEmptyListHint (getLocalizedText ("ProgramSearchNoMatch"));
    programList.onChosenSlotHidden = [this] { clearSearch(); };
    addAndMakeVisible (programList);

    // Dark like the list below it, with the list's red where it has the keyboard focus.
    searchField.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff262626));
    searchField.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    searchField.setColour (juce::TextEditor::outlineColourId, juce::Colour (0xff5a5a5a));
    searchField.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0xffb01010));
    searchField.setColour (juce::CaretComponent::caretColourId, juce::Colours::white);
    searchField.setTextToShowWhenEmpty (getLocalizedText ("ProgramSearchHint"), juce::Colours::grey);
    searchField.setEscapeAndReturnKeysConsumed (true);
    searchField.onTextChange = [this] { applySearch(); };
    searchField.onEscapeKey = [this] { clearSearch(); };
    addAndMakeVisible (searchField);

    view.setTwitterAccountState (&librarianAccount);
    view.setNewPresetTweetCounter (&sharingSource.getNewTweets());
    view.setTweetDialogLauncher (&TweetDialog::show);

    setSize (600, 400);
    application::PreferencesDataChangeBroadcaster::getInstance()->addObserver (this);
}

LeftPaneComponent::~LeftPaneComponent()
{
    if (auto* broadcaster = application::PreferencesDataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeObserver (this);

    programList.setLookAndFeel (nullptr);
}

void LeftPaneComponent::resized()
{
    auto area = getLocalBounds();
    searchField.setBounds (area.removeFromTop (searchFieldHeight).reduced (2));
    programList.setBounds (area);
}

void LeftPaneComponent::focusSearchField()
{
    searchField.grabKeyboardFocus();
    searchField.selectAll();
}

void LeftPaneComponent::applySearch()
{
    xTV200_data::ProgramSearch search;
    search.text = searchField.getText();

    if (search.isEmpty())
    {
        programList.setRowFilter (nullptr);
        return;
    }

    const auto& library = xTV200_data::DataCenter::getInstance()->getLibrary();
    programList.setRowFilter ([&library, search] (int slot) { return search.matches (library.getProgram (slot)); });
}

void LeftPaneComponent::clearSearch()
{
    // Without a change message of its own: the list is filtered again once.
    searchField.setText ({}, false);
    applySearch();
}

int LeftPaneComponent::getPreferredRowHeight()
{
    const auto height = xTV200_preferences::PreferencesData::getInstance()->getInt (
        xTV200_preferences::PreferenceKeys::ProgramListHeight, 0);
    return juce::jmax (1, height);
}

void LeftPaneComponent::preferencesChanged()
{
    programList.setRowHeight (getPreferredRowHeight());
}

void LeftPaneComponent::sharingStateChanged()
{
    programList.refresh();
}

void LeftPaneComponent::setTwitterAccountState (const twitter::TwitterAccountState* account)
{
    view.setTwitterAccountState (account);
    sharingStateChanged();
}

void LeftPaneComponent::setNewPresetTweetCounter (const xTV200_twitter::NewPresetTweetCounter* counter)
{
    view.setNewPresetTweetCounter (counter);
    sharingStateChanged();
}

void LeftPaneComponent::setTweetDialogLauncher (std::function<void (int, int)> launcher)
{
    view.setTweetDialogLauncher (std::move (launcher));
}
} // namespace xTV200_ui
