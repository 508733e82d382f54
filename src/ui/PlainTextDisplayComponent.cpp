#include "ui/PlainTextDisplayComponent.h"

#include "ui/FontLibrary.h"

namespace xTV200_ui
{
PlainTextDisplayComponent::PlainTextDisplayComponent (const juce::String& fontNameToUse)
    : fontName (fontNameToUse)
{
    setOpaque (false);
    setInterceptsMouseClicks (false, false);
    setWantsKeyboardFocus (false);
}

void PlainTextDisplayComponent::setText (const juce::String& newText)
{
    text = newText;
    layOut();
}

void PlainTextDisplayComponent::setTextColour (juce::Colour newColour)
{
    colour = newColour;
    layout.setTextColour (colour);
    repaint();
}

void PlainTextDisplayComponent::resized()
{
    // Only the width moves line breaks.
    if (getWidth() != laidOutWidth)
        layOut();
}

void PlainTextDisplayComponent::layOut()
{
    layout = {text, {}, FontLibrary::getInstance()->getFont (fontName), getWidth()};
    layout.setTextColour (colour);
    laidOutWidth = getWidth();
    repaint();
}

void PlainTextDisplayComponent::paint (juce::Graphics& g)
{
    layout.draw (g);
}
} // namespace xTV200_ui
