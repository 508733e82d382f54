#pragma once

#include "ui/TweetTextLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace xTV200_ui
{
/** A read-only text in a named font and one colour, wrapped at the
    component's width. It draws its own layout rather than hosting a text
    editor: an editor clips ink that a face draws below the descent it
    declares, while the layout's height holds every glyph. Its owner sizes it
    to getTextHeight() after giving it a width. Clicks pass through it.
    Message thread.
*/
class PlainTextDisplayComponent final : public juce::Component
{
public:
    /** fontName is a name of the FontLibrary. */
    explicit PlainTextDisplayComponent (const juce::String& fontName);

    void setText (const juce::String& newText);
    const juce::String& getText() const noexcept { return text; }

    void setTextColour (juce::Colour newColour);

    /** The height the text takes at the present width, its ink included. */
    int getTextHeight() const noexcept { return layout.getHeight(); }

    const TweetTextLayout& getLayout() const noexcept { return layout; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void layOut();

    juce::String fontName;
    juce::String text;
    juce::Colour colour{juce::Colours::black};
    TweetTextLayout layout;
    int laidOutWidth = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlainTextDisplayComponent)
};
} // namespace xTV200_ui
