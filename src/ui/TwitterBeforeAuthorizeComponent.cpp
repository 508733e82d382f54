#include "ui/TwitterBeforeAuthorizeComponent.h"

#include "app/gui/ApplicationMenuManager.h"
#include "base/LocalizedText.h"
#include "ui/FontLibrary.h"

#include <TolmVESKPictures.h>

namespace xTV200_ui
{
TwitterBeforeAuthorizeComponent::TwitterBeforeAuthorizeComponent()
{
    message.setText (getLocalizedText ("TwitterBeforeAuthorizeMessage1") + "\n" +
                     getLocalizedText ("TwitterBeforeAuthorizeMessage2"));
    addAndMakeVisible (message);

    notice.setText (getLocalizedText ("TwitterBeforeAuthorizeNotice"));
    notice.setTextColour (juce::Colour (0xff484848));
    addAndMakeVisible (notice);

    // The picture is drawn at twice the button's size, so that it stays sharp
    // on a display that scales by two.
    const auto face = juce::ImageCache::getFromMemory (TolmVESKPictures::AuthorizeButton_png,
                                                       TolmVESKPictures::AuthorizeButton_pngSize);
    authorizeButton.setImages (false, true, false, face, 1.0f, juce::Colours::transparentBlack, face, 1.0f,
                               juce::Colour (0x20ffffff), face, 1.0f, juce::Colour (0x40000000));
    authorizeButton.setButtonText (getLocalizedText ("TwitterBeforeAuthorizeButton"));
    authorizeButton.setFont (FontLibrary::getInstance()->getFont ("TwitterBeforeAuthorizeButton"));
    authorizeButton.setTextColour (juce::Colours::white);
    authorizeButton.addListener (this);
    addAndMakeVisible (authorizeButton);

    setSize (600, 400);
}

TwitterBeforeAuthorizeComponent::~TwitterBeforeAuthorizeComponent()
{
    authorizeButton.removeListener (this);
}

void TwitterBeforeAuthorizeComponent::resized()
{
    const auto textWidth = juce::jmax (0, getWidth() - 42);

    // Each text is as tall as its layout at this width, ink included: a
    // narrow pane wraps the texts onto more lines, and they then push what
    // follows down rather than be cut off.
    message.setBounds (16, 24, textWidth, 0);
    message.setSize (textWidth, message.getTextHeight());

    notice.setBounds (16, message.getBottom() + 11, textWidth, 0);
    notice.setSize (textWidth, notice.getTextHeight());

    // The caption keeps clear of the picture's rounded ends in every
    // language: a longer one widens the button.
    const auto captionWidth = authorizeButton.getFont().getStringWidthFloat (authorizeButton.getButtonText());
    const auto buttonWidth = juce::jmax (199, static_cast<int> (std::ceil (captionWidth)) + 2 * captionMargin);
    authorizeButton.setBounds (message.getBounds().getCentreX() - buttonWidth / 2,
                               notice.getBottom() + 36, buttonWidth, 28);
}

void TwitterBeforeAuthorizeComponent::buttonClicked (juce::Button* button)
{
    if (button != &authorizeButton)
        return;

    // Through the command manager, as the menu item does: the command is
    // refused while a modal dialog is open, and when an account was
    // authorized meanwhile it offers to disconnect instead.
    auto& commandManager = xTV200_menu::ApplicationMenuManager::getInstance()->getCommandManager();
    commandManager.invokeDirectly (xTV200_menu::ApplicationMenuCommands::optionTwitterAccount, false);
}
} // namespace xTV200_ui
