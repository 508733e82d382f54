#pragma once

#include "ui/ImageTextButton.h"
#include "ui/PlainTextDisplayComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace xTV200_ui
{
/** The Twitter page while no account is authorized: what sharing offers, a
    reassurance that nothing is ever tweeted unasked, and a button that runs
    the account command (the same as the Option menu's item, so it opens the
    authorization dialog). Message thread.
*/
class TwitterBeforeAuthorizeComponent final : public juce::Component, private juce::Button::Listener
{
public:
    TwitterBeforeAuthorizeComponent();
    ~TwitterBeforeAuthorizeComponent() override;

    const PlainTextDisplayComponent& getMessage() const noexcept { return message; }
    const PlainTextDisplayComponent& getNotice() const noexcept { return notice; }
    juce::Button& getAuthorizeButton() noexcept { return authorizeButton; }

    void resized() override;

    /** Room on either side of the button's caption, clear of its ends. */
    static constexpr int captionMargin = 20;

private:
    void buttonClicked (juce::Button* button) override;

    PlainTextDisplayComponent message{"TwitterBeforeAuthorizeMessage"};
    PlainTextDisplayComponent notice{"TwitterBeforeAuthorizeNotice"};
    ui::ImageTextButton authorizeButton{"authorize button"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterBeforeAuthorizeComponent)
};
} // namespace xTV200_ui
