#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace xTV200_ui
{
/** The text of a tweet wrapped at a width, one glyph per character, with the
    characters of links underlined in blue. The same layout measures a row and
    paints it, so the row is always as tall as what it draws. Its height holds
    the ink of every glyph, also where a face draws outside the ascent and
    descent it declares. Plain texts without links (the Twitter page's
    invitation) use it for that height too. Message thread.
*/
class TweetTextLayout final
{
public:
    TweetTextLayout() = default;

    /** Lays out text in font, wrapped to fit width (insets included). linkMap
        holds, for each character, its link index or -1; a shorter map leaves
        the rest plain. */
    TweetTextLayout (const juce::String& text, const std::vector<int>& linkMap, const juce::Font& font, int width);

    /** Whole pixels from the top of the area to below the lowest ink. */
    int getHeight() const noexcept { return height; }

    int getNumLines() const noexcept { return numLines; }

    /** The box of the character at index: its advance across, its line's
        height down; empty outside the text. */
    juce::Rectangle<float> getCharacterBounds (int index) const;

    /** The index of the character whose box holds point, or -1. */
    int getCharacterAt (juce::Point<float> point) const;

    /** Where the glyphs put ink, underlines included. */
    juce::Rectangle<float> getInkBounds() const noexcept { return inkBounds; }

    /** The colour of the characters outside links; black unless set. */
    void setTextColour (juce::Colour colour) noexcept { textColour = colour; }

    /** Draws plain characters in the text colour and links underlined in
        blue. */
    void draw (juce::Graphics& g) const;

    static constexpr float leftInset = 5.0f;
    static constexpr float topInset = 4.0f;

private:
    struct Character
    {
        int line = 0;
        float x = 0.0f, width = 0.0f;
        int glyph = 0;
        int link = -1;
        bool drawn = false;
    };

    void breakLines (const std::vector<juce::juce_wchar>& chars, const juce::Array<float>& offsets, float wrapWidth);
    void addGlyphs (const std::vector<juce::juce_wchar>& chars, const juce::Array<int>& glyphNumbers,
                    const std::vector<int>& linkMap);
    void addUnderlines();
    void measureInk();
    float getBaseline (int line) const noexcept;
    void drawGlyphs (juce::Graphics& g, bool links) const;

    juce::Font font;
    std::vector<Character> characters;
    std::vector<juce::Rectangle<float>> underlines;
    juce::Rectangle<float> inkBounds;
    juce::Colour textColour{0xff000000};
    float lineHeight = 0.0f;
    float originY = topInset;
    int numLines = 0;
    int height = 0;
};
} // namespace xTV200_ui
