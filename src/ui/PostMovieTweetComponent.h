#pragma once

#include "sharing/ProgramMovieTweetGenerator.h"
#include "twitter/TwitterPostTweetTask.h"
#include "ui/TextEditorInputFilter.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace xTV200_ui
{
/** The tweet dialog's content: the fixed beginning that names a preset
    program, the user's own words, the fixed end with the program's reference
    and the hashtag, and how many characters are left.

    OK posts the whole text on the Twitter task processor. A post that
    succeeds goes into the tweet log at once, so that it is listed under its
    program without a new search, and the dialog ends with 1; one that fails
    shows why and keeps the text for another try. While the post is under way
    OK and Cancel are disabled. Cancel ends the dialog with 0.
*/
class PostMovieTweetComponent final : public juce::Component,
                                      public juce::ChangeListener,
                                      public juce::TextEditor::Listener,
                                      public juce::Button::Listener
{
public:
    /** The user types at most this many characters of their own. */
    static constexpr int maximumBodyLength = 1000;

    /** For program programIndex (0-299) of the installed preset presetIndex;
        posts through the Twitter client's connection. */
    PostMovieTweetComponent (int presetIndex, int programIndex);

    /** Takes its task back from the processor first, waiting for a post
        under way to end. */
    ~PostMovieTweetComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Once the dialog's window shows, the text field takes the keys. */
    void parentHierarchyChanged() override;

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void textEditorTextChanged (juce::TextEditor& editor) override;
    void buttonClicked (juce::Button* button) override;

    int getFixedLength() const noexcept { return fixedLength; }

    juce::TextEditor& getPrefixEditor() noexcept { return prefixEditor; }
    juce::TextEditor& getTweetEditor() noexcept { return tweetEditor; }
    juce::TextEditor& getSuffixEditor() noexcept { return suffixEditor; }
    juce::TextEditor& getDescription() noexcept { return description; }
    juce::Label& getCounter() noexcept { return counter; }
    juce::Button& getOkButton() noexcept { return okButton; }
    juce::Button& getCancelButton() noexcept { return cancelButton; }

    /** True while a post is under way. */
    bool isPosting() const noexcept { return posting; }

private:
    void setUpChildren();
    void updateCounter();
    void post();
    void postFinished();
    void logPostedTweet();
    void setButtonsEnabled (bool enabled);

    const xTV200_twitter::ProgramMovieTweetGenerator generator;
    const int fixedLength;
    twitter::TwitterPostTweetTask task;
    TextEditorInputFilter inputFilter{maximumBodyLength};
    bool posting = false;

    juce::GroupComponent group{"new group"};
    juce::TextEditor prefixEditor{"new text editor"};
    juce::TextEditor tweetEditor{"tweet text editor"};
    juce::TextEditor suffixEditor{"new text editor"};
    juce::TextEditor description{"description text editor"};
    juce::Label counter{"new label"};
    juce::TextButton okButton{"ok button"};
    juce::TextButton cancelButton{"cancel button"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PostMovieTweetComponent)
};
} // namespace xTV200_ui
