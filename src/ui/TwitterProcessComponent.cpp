/*
 * Dialog body that runs one Twitter task: the constructor hands it to TwitterTaskProcessor and
 * listens for its change broadcast. On the first broadcast a result of 0 closes the dialog with 0;
 * any other result shows the result's title and the task's message and enables Close, which closes
 * with 1. finished makes only the first broadcast act. The destructor takes the task off the
 * processor before it stops listening.
 */
#include "ui/TwitterProcessComponent.h"

#include "base/LocalizedText.h"
#include "twitter/TwitterResultText.h"
#include "twitter/TwitterTaskBase.h"
#include "twitter/TwitterTaskProcessor.h"
#include "ui/FontLibrary.h"
#include "ui/ModalDialogRunner.h"

namespace xTV200_ui
{
namespace
{
void setUpReadOnly (juce::TextEditor& editor)
{
    editor.setReadOnly (true);
    editor.setCaretVisible (false);
    editor.setScrollbarsShown (false);
    editor.setPopupMenuEnabled (false);
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    editor.setColour (juce::TextEditor::textColourId, juce::Colours::black);
}
} // namespace

TwitterProcessComponent::TwitterProcessComponent (std::unique_ptr<twitter::TwitterTaskBase> taskToRun)
    : task (std::move (taskToRun))
{
    // Read-only, without caret, scrollbars, popup menu or visible background and outline, so the
    // editors read as plain text.
    setUpReadOnly (progressText);
    // Wrapped over its two lines: a failure's message (a transport's timeout,
    // the service's own words) is often wider than the dialog, and a single
    // line would show only its scrolled-to end.
    progressText.setMultiLine (true, true);
    progressText.setText (getLocalizedText ("TwitterAccessingToServer"), false);
    addAndMakeVisible (progressText);

    setUpReadOnly (errorText);
    errorText.setMultiLine (true);
    errorText.setFont (FontLibrary::getInstance()->getFont ("TwitterErrorTitle"));
    addChildComponent (errorText);

    closeButton.setButtonText (getLocalizedText ("CommonClose"));
    // Close stays disabled until a failure is shown, so a running task cannot be dismissed.
    closeButton.setEnabled (false);
    closeButton.addListener (this);
    addAndMakeVisible (closeButton);

    setSize (450, 110);

    task->addChangeListener (this);
    twitter::TwitterTaskProcessor::getInstance()->addTask (*task);
}

TwitterProcessComponent::~TwitterProcessComponent()
{
    twitter::TwitterTaskProcessor::getInstance()->removeTask (*task);
    task->removeChangeListener (this);
}

void TwitterProcessComponent::resized()
{
    errorText.setBounds (16, 8, 416, 24);
    progressText.setBounds (16, 32, 416, 40);
    closeButton.setBounds (376, 72, 62, 24);
}

void TwitterProcessComponent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Broadcasts from other sources, or after the first, are ignored.
    if (source != task.get() || finished)
        return;

    finished = true;

    if (task->result == 0)
    {
        close (0);
        return;
    }

    progressText.setText (task->errorMessage, false);
    // The caret goes back to the start so a long message shows its first lines.
    progressText.setCaretPosition (0);
    errorText.setText (twitter::getResultText (task->result), false);
    errorText.setVisible (true);
    closeButton.setEnabled (true);
}

void TwitterProcessComponent::buttonClicked (juce::Button* button)
{
    if (button == &closeButton)
        close (1);
}

void TwitterProcessComponent::close (int result)
{
    // exitResult is stored before ModalDialogRunner::finish receives the same value.
    exitResult = result;
    ui::ModalDialogRunner::finish (*this, result);
}
} // namespace xTV200_ui
