/*
 * Runs PIN authorization as a chain of three tasks on the shared task processor. The constructor
 * queues the request-token task, and each task's change message arrives in changeListenerCallback,
 * which sends a success on to the next step and any failure to showFailure. OK submits the PIN,
 * which queues the access-token task. Once the token is stored in the client, the account check is
 * queued, and its result is saved to the preferences before the dialog ends with 1. The finished
 * flag, set by any failure, makes later task messages be ignored and turns OK into Close.
 */
#include "ui/TwitterAuthorizeComponent.h"

#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "base/LocalizedText.h"
#include "twitter/TwitterAccountVerifyTask.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterGetAccessTokenTask.h"
#include "twitter/TwitterGetRequestTokenTask.h"
#include "twitter/TwitterResultCode.h"
#include "twitter/TwitterResultText.h"
#include "twitter/TwitterTaskProcessor.h"
#include "ui/ModalDialogRunner.h"

namespace ui
{
namespace
{
// Text editors serve as wrapping multi-line labels: read-only, with no caret or scrollbars, and
// transparent so the white background shows through.
void setUpReadOnlyText (juce::TextEditor& editor)
{
    editor.setMultiLine (true, true);
    editor.setReadOnly (true);
    editor.setCaretVisible (false);
    editor.setScrollbarsShown (false);
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentWhite);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentWhite);
    editor.setColour (juce::TextEditor::textColourId, juce::Colours::black);
}

twitter::TwitterTaskProcessor& processor()
{
    return *twitter::TwitterTaskProcessor::getInstance();
}
} // namespace

TwitterAuthorizeComponent::TwitterAuthorizeComponent (const twitter::TwitterServiceSettings& settings,
                                                      std::function<void()> authorized)
    : connection (std::make_unique<twitter::TwitterConnection> (settings)),
      requestTokenTask (std::make_unique<twitter::TwitterGetRequestTokenTask> (*connection)),
      accessTokenTask (std::make_unique<twitter::TwitterGetAccessTokenTask> (*connection)),
      verifyTask (std::make_unique<twitter::TwitterAccountVerifyTask> (*connection)),
      onAuthorized (std::move (authorized))
{
    setUpChildren();

    // Listeners are added before the first task is queued, so its completion message cannot be
    // missed.
    for (twitter::TwitterTaskBase* task : { (twitter::TwitterTaskBase*) requestTokenTask.get(),
                                            (twitter::TwitterTaskBase*) accessTokenTask.get(),
                                            (twitter::TwitterTaskBase*) verifyTask.get() })
        task->addChangeListener (this);

    // Matches the fixed bounds in resized: the widest children end at 504, plus a 16 margin.
    setSize (520, 215);
    // Both buttons stay disabled until the request token arrives, so the dialog cannot be closed
    // while it is busy.
    showBusy();
    processor().addTask (*requestTokenTask);
}

TwitterAuthorizeComponent::~TwitterAuthorizeComponent()
{
    for (twitter::TwitterTaskBase* task : { (twitter::TwitterTaskBase*) requestTokenTask.get(),
                                            (twitter::TwitterTaskBase*) accessTokenTask.get(),
                                            (twitter::TwitterTaskBase*) verifyTask.get() })
    {
        // The processor may be gone already when the application is ending.
        if (auto* running = twitter::TwitterTaskProcessor::getInstanceWithoutCreating())
            running->removeTask (*task);

        // Removing the listener as well means a message still on its way finds no pointer to this
        // component.
        task->removeChangeListener (this);
    }
}

void TwitterAuthorizeComponent::setUpChildren()
{
    setUpReadOnlyText (statusText);
    setUpReadOnlyText (instructionText);
    pinField.setMultiLine (false);
    // pinFilter is a member, so the editor is told not to take ownership of it.
    pinField.setInputFilter (&pinFilter, false);
    link.setJustificationType (juce::Justification::centredLeft);
    // The final false keeps the button from resizing itself to fit the font.
    link.setFont (juce::Font (14.0f, juce::Font::underlined), false, juce::Justification::centredLeft);
    okButton.setButtonText (getLocalizedText ("CommonOK"));
    cancelButton.setButtonText (getLocalizedText ("CommonCancel"));
    okButton.addListener (this);
    cancelButton.addListener (this);

    for (auto* child : std::initializer_list<juce::Component*> { &statusText, &link, &instructionText, &pinField,
                                                                 &okButton, &cancelButton })
        addAndMakeVisible (child);
}

void TwitterAuthorizeComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
}

void TwitterAuthorizeComponent::resized()
{
    // The status grows to 96 high once a failure has to be explained.
    statusText.setBounds (16, 16, 488, finished ? 96 : 40);
    link.setBounds (16, 56, 488, 24);
    instructionText.setBounds (16, 96, 480, 24);
    pinField.setBounds (192, 128, 150, 24);
    okButton.setBounds (296, 176, 94, 24);
    cancelButton.setBounds (400, 176, 94, 24);
}

juce::String TwitterAuthorizeComponent::getAuthorizeUrl() const
{
    // Before the token arrives the URL is empty, so the string is empty.
    return link.getURL().toString (true);
}

void TwitterAuthorizeComponent::showBusy()
{
    statusText.setText (getLocalizedText ("TwitterAccessingToServer"), false);
    link.setVisible (false);
    instructionText.setVisible (false);
    pinField.setVisible (false);
    okButton.setEnabled (false);
    cancelButton.setEnabled (false);
}

void TwitterAuthorizeComponent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // After a failure, messages from other tasks change nothing.
    if (finished)
        return;

    // Only the three tasks broadcast to this listener; any other source is ignored.
    const auto* task = dynamic_cast<twitter::TwitterTaskBase*> (source);

    if (task == nullptr)
        return;

    // Any error ends the dialog, whichever step it came from, before success is routed by which
    // task sent it.
    if (task->result != twitter::TwitterResultNoError)
        showFailure (*task);
    else if (task == requestTokenTask.get())
        requestTokenArrived();
    else if (task == accessTokenTask.get())
        accessTokenArrived();
    else if (task == verifyTask.get())
        accountArrived();
}

void TwitterAuthorizeComponent::requestTokenArrived()
{
    statusText.setText (getLocalizedText ("TwitterAuthorizeDescription1"), false);
    instructionText.setText (getLocalizedText ("TwitterAuthorizeDescription2"), false);
    link.setButtonText (requestTokenTask->authorizeUrl);
    link.setURL (juce::URL (requestTokenTask->authorizeUrl));

    for (auto* child : std::initializer_list<juce::Component*> { &link, &instructionText, &pinField })
        child->setVisible (true);

    okButton.setEnabled (true);
    cancelButton.setEnabled (true);

    // Focus can only go to a field that is on screen.
    if (pinField.isShowing())
        pinField.grabKeyboardFocus();
}

void TwitterAuthorizeComponent::submitPin()
{
    const auto pin = pinField.getText();

    // The dialog stays open with the field shown, so the user can try again.
    if (pin.isEmpty())
    {
        instructionText.setText (twitter::getResultText (twitter::TwitterResultErrorPinIsEmpty), false);
        return;
    }

    // The field holds at most 30 characters; a PIN that fills it is no PIN the service gives.
    if (pin.length() >= maximumPinLength)
        return;

    // Disabling OK before queueing keeps a second PIN from being sent while the first is in
    // flight.
    showBusy();
    accessTokenTask->pin = pin;
    processor().addTask (*accessTokenTask);
}

void TwitterAuthorizeComponent::accessTokenArrived()
{
    // If the token cannot be stored, the dialog ends here and the account is never checked.
    if (! twitter::TwitterClient::getInstance()->setAccessToken (accessTokenTask->tokenKey,
                                                                 accessTokenTask->tokenSecret))
    {
        showFinished (twitter::getResultText (twitter::TwitterResultFailedToWriteTokenFile));
        return;
    }

    // The buttons stay disabled from showBusy while the account is read.
    statusText.setText (getLocalizedText ("TwitterGettingAccountInformation"), false);
    processor().addTask (*verifyTask);
}

void TwitterAuthorizeComponent::accountArrived()
{
    namespace keys = xTV200_preferences::PreferenceKeys;
    auto& preferences = *xTV200_preferences::PreferencesData::getInstance();
    preferences.setString (keys::TwitterUserName, verifyTask->screenName);
    preferences.setString (keys::TwitterUserID, verifyTask->userId);
    preferences.setBool (keys::TwitterEnable, true);
    // Saved before the callback runs, so the callback already sees the new account.
    preferences.save();

    if (onAuthorized)
        onAuthorized();

    close (1);
}

void TwitterAuthorizeComponent::showFailure (const twitter::TwitterTaskBase& task)
{
    // The shown text is the result text, a blank line, then the code in brackets followed by the
    // task's own message.
    showFinished (twitter::getResultText (task.result) + "\n\n(" + juce::String (task.result) + ") "
                  + task.errorMessage);
}

void TwitterAuthorizeComponent::showFinished (const juce::String& status)
{
    // Set before resized runs, so the status box grows to 96 high.
    finished = true;
    statusText.setText (status, false);
    link.setVisible (false);
    instructionText.setVisible (false);
    pinField.setVisible (false);
    okButton.setButtonText (getLocalizedText ("CommonClose"));
    okButton.setEnabled (true);
    cancelButton.setVisible (false);
    // The size does not change, so resized is called directly to apply the new status height.
    resized();
}

void TwitterAuthorizeComponent::buttonClicked (juce::Button* button)
{
    // Once finished, OK acts as Close and ends with 0, just as Cancel does.
    if (button == &cancelButton || (button == &okButton && finished))
        close (0);
    else if (button == &okButton)
        submitPin();
}

void TwitterAuthorizeComponent::close (int result)
{
    ModalDialogRunner::finish (*this, result);
}
} // namespace ui
