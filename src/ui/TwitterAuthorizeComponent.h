#pragma once

#include "twitter/TwitterServiceSettings.h"
#include "ui/TextEditorInputFilter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace twitter
{
class TwitterAccountVerifyTask;
class TwitterConnection;
class TwitterGetAccessTokenTask;
class TwitterGetRequestTokenTask;
class TwitterTaskBase;
} // namespace twitter

namespace ui
{
/** The authorization dialog's content: connects a Twitter account by PIN.

    It asks the service for a request token, shows the link to the page on
    which the user grants access and reads the PIN, exchanges the PIN for the
    access token, stores it in the Twitter client, reads the account and
    keeps its name and id in the preferences, then ends with 1. Any failure
    shows the result and leaves only Close, which ends with 0, as Cancel does;
    neither stores anything. Its tasks run on the Twitter task processor; it
    hears of them on the message thread.
*/
class TwitterAuthorizeComponent final : public juce::Component,
                                        public juce::ChangeListener,
                                        public juce::Button::Listener
{
public:
    /** settings: where the service is; authorized: run once the account has
        been stored, before the dialog closes (the tweet search starts there). */
    TwitterAuthorizeComponent (const twitter::TwitterServiceSettings& settings, std::function<void()> authorized);

    /** Takes its tasks back from the processor before they go. */
    ~TwitterAuthorizeComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (juce::Button* button) override;

    /** A PIN this long or longer is not sent: the field holds at most this. */
    static constexpr int maximumPinLength = 30;

    /** The authorize page's address once the request token has come; empty before. */
    juce::String getAuthorizeUrl() const;

    bool isFinished() const noexcept { return finished; }

private:
    void setUpChildren();
    void showBusy();
    void submitPin();
    void requestTokenArrived();
    void accessTokenArrived();
    void accountArrived();
    void showFailure (const twitter::TwitterTaskBase& task);
    void showFinished (const juce::String& status);
    void close (int result);

    std::unique_ptr<twitter::TwitterConnection> connection;
    std::unique_ptr<twitter::TwitterGetRequestTokenTask> requestTokenTask;
    std::unique_ptr<twitter::TwitterGetAccessTokenTask> accessTokenTask;
    std::unique_ptr<twitter::TwitterAccountVerifyTask> verifyTask;
    std::function<void()> onAuthorized;
    bool finished = false;

    juce::TextEditor statusText { "new text editor" };
    juce::HyperlinkButton link;
    juce::TextEditor instructionText { "new text editor" };
    juce::TextEditor pinField { "new text editor" };
    xTV200_ui::TextEditorInputFilter pinFilter { maximumPinLength };
    juce::TextButton okButton { "new button" };
    juce::TextButton cancelButton { "new button" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterAuthorizeComponent)
};
} // namespace ui
