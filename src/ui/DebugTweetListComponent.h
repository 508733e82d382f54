#pragma once

#include "sharing/TweetSearcherListener.h"
#include "ui/CurrentProgramWatcher.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace xTV200_ui
{
/** The raw data of the tweets logged about the current program: which
    preset program it is, each related tweet's XML as the tweet log stores
    it (newest first), and the last tweet search's error.

    It reads the log again when the current program or the library changes,
    when a search ends and whenever it is shown. Message thread only.
*/
class DebugTweetListComponent final : public juce::Component, private xTV200_twitter::TweetSearcherListener
{
public:
    DebugTweetListComponent();
    ~DebugTweetListComponent() override;

    void resized() override;
    void visibilityChanged() override;

    /** Reads the tweet log and the relations again. */
    void refresh();

    juce::String getProgramText() const { return programLabel.getText(); }
    juce::String getTweetText() const { return tweetEditor.getText(); }
    juce::String getSearchErrorText() const { return searchErrorLabel.getText(); }

    /** The number of tweets shown. */
    int getNumTweets() const noexcept { return numTweets; }

private:
    void tweetSearchStateChanged() override { refresh(); }

    juce::Label programLabel;
    juce::TextEditor tweetEditor;
    juce::Label searchErrorLabel;
    int numTweets = 0;
    CurrentProgramWatcher watcher;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DebugTweetListComponent)
};
} // namespace xTV200_ui
