#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace twitter
{
class TwitterTaskBase;
}

namespace xTV200_ui
{
/** The small dialog that runs one Twitter task (a retweet, a deletion):
    "Accessing Twitter server…" while it runs; it closes itself with 0 when
    the task succeeds, and on a failure shows what went wrong until the user
    closes it (1). Owns the task. Message thread.
*/
class TwitterProcessComponent final : public juce::Component,
                                      private juce::ChangeListener,
                                      private juce::Button::Listener
{
public:
    /** Starts the task on the task processor at once. */
    explicit TwitterProcessComponent (std::unique_ptr<twitter::TwitterTaskBase> taskToRun);
    ~TwitterProcessComponent() override;

    const twitter::TwitterTaskBase& getTask() const noexcept { return *task; }

    /** True once the task has reported, whatever its result. */
    bool hasFinished() const noexcept { return finished; }

    /** Whether the dialog ended, and with what (0 success, 1 closed after a
        failure); -1 while it is open. Set also when no modal window holds it. */
    int getExitResult() const noexcept { return exitResult; }

    juce::String getProgressText() const { return progressText.getText(); }
    const juce::TextEditor& getProgressEditor() const noexcept { return progressText; }
    juce::String getErrorText() const { return errorText.isVisible() ? errorText.getText() : juce::String(); }
    juce::TextButton& getCloseButton() noexcept { return closeButton; }

    void resized() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (juce::Button* button) override;
    void close (int result);

    std::unique_ptr<twitter::TwitterTaskBase> task;
    juce::TextEditor progressText{"new text editor"};
    juce::TextEditor errorText{"new text editor"};
    juce::TextButton closeButton{"new button"};
    bool finished = false;
    int exitResult = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterProcessComponent)
};
} // namespace xTV200_ui
