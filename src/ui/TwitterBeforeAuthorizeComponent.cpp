#include "ui/TwitterBeforeAuthorizeComponent.h"

#include "app/gui/ApplicationMenuManager.h"
#include "base/LocalizedText.h"
#include "ui/FontLibrary.h"

#include <TolmVESKPictures.h>

namespace xTV200_ui
{
namespace
{
void setUpText (juce::TextEditor& editor, const juce::String& fontName, const juce::String& text)
{
    editor.setMultiLine (true);
    editor.setReadOnly (true);
    editor.setCaretVisible (false);
    editor.setScrollbarsShown (false);
    editor.setPopupMenuEnabled (false);
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    editor.setFont (FontLibrary::getInstance()->getFont (fontName));
    editor.setText (text, false);
}

/** The height the editor's text takes at its present width, never less than
    the height it was given: a narrow pane wraps the texts onto more lines,
    and they must then push what follows down rather than be cut off. */
int heightForText (juce::TextEditor& editor, int minimumHeight)
{
    return juce::jmax (minimumHeight, editor.getTextHeight() + editor.getTopIndent() * 2);
}
} // namespace

TwitterBeforeAuthorizeComponent::TwitterBeforeAuthorizeComponent()
{
    setUpText (message, "TwitterBeforeAuthorizeMessage",
               getLocalizedText ("TwitterBeforeAuthorizeMessage1") + "\n" +
                   getLocalizedText ("TwitterBeforeAuthorizeMessage2"));
    addAndMakeVisible (message);

    setUpText (notice, "TwitterBeforeAuthorizeNotice", getLocalizedText ("TwitterBeforeAuthorizeNotice"));
    notice.setColour (juce::TextEditor::textColourId, juce::Colour (0xff484848));
    notice.applyColourToAllText (juce::Colour (0xff484848));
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

    message.setBounds (16, 24, textWidth, 64);
    message.setSize (textWidth, heightForText (message, 64));

    notice.setBounds (16, message.getY() + message.getTextHeight() + 15, textWidth, 40);
    notice.setSize (textWidth, heightForText (notice, 40));

    // The caption keeps clear of the picture's rounded ends in every
    // language: a longer one widens the button.
    const auto captionWidth = authorizeButton.getFont().getStringWidthFloat (authorizeButton.getButtonText());
    const auto buttonWidth = juce::jmax (199, static_cast<int> (std::ceil (captionWidth)) + 2 * captionMargin);
    authorizeButton.setBounds (message.getBounds().getCentreX() - buttonWidth / 2,
                               notice.getY() + notice.getTextHeight() + 40, buttonWidth, 28);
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
