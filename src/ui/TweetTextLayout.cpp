/*
 * Lays out text in lines, one glyph per character, using the font's glyph positions. The
 * constructor runs four steps in order, each reading what the one before it set: breakLines gives
 * each character a line and an x, addGlyphs adds the glyph, link and whether it is drawn,
 * addUnderlines turns link characters into strokes, and measureInk finds the ink and the height. A
 * line may break after a blank, or between wide characters unless the next one is a closing mark.
 * The ink of each glyph is cached per face. Drawing paints plain glyphs, then link glyphs, then
 * the underlines.
 */
#include "ui/TweetTextLayout.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <unordered_map>

namespace xTV200_ui
{
namespace
{
// The colour of both the link glyphs and their underlines.
const juce::Colour linkColour (0xff0000ff);

bool isLineEnd (juce::juce_wchar c) noexcept
{
    // breakLines treats "\r\n" as one line end.
    return c == '\n' || c == '\r';
}

/** Ideographs, kana and full-width forms: Japanese runs without blanks, and
    a line may end between any two of them. */
bool isWide (juce::juce_wchar c) noexcept
{
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef);
}

/** Closing marks that never begin a line. */
bool isClosing (juce::juce_wchar c) noexcept
{
    // 、 。 ， ． 」 』 ） 】 ！ ？ ー っ ッ ゃ ャ
    constexpr juce::juce_wchar closing[]{0x3001, 0x3002, 0xff0c, 0xff0e, 0x300d, 0x300f, 0xff09, 0x3011,
                                         0xff01, 0xff1f, 0x30fc, 0x3063, 0x30c3, 0x3083, 0x30e3};
    return std::find (std::begin (closing), std::end (closing), c) != std::end (closing);
}

// Needs i >= 1; breakLines calls it only with i > lineStart. Example "ab cd": at i = 3 ('c') the
// character before is a blank, so a break is allowed there. Between two wide characters a break is
// allowed unless the second is a closing mark or a blank.
bool canBreakBefore (const std::vector<juce::juce_wchar>& chars, size_t i) noexcept
{
    const auto before = chars[i - 1];
    const auto here = chars[i];
    return juce::CharacterFunctions::isWhitespace (before) ||
           ((isWide (before) || isWide (here)) && ! isClosing (here) && ! juce::CharacterFunctions::isWhitespace (here));
}

/** The ink of each glyph of a face, in units of the font's height from the
    glyph's anchor on the baseline. Kept for the program's life: a list draws
    the same few glyphs over and over, and their outlines are slow to copy.
    Message thread. */
std::unordered_map<int, juce::Rectangle<float>>& getInkOfFace (juce::Typeface& typeface)
{
    // The key joins name and style, so two styles of one face keep separate tables. Entries are
    // never removed. Inserting into a std::map moves no element, so a reference returned earlier
    // stays valid.
    static std::map<juce::String, std::unordered_map<int, juce::Rectangle<float>>> inkByFace;
    return inkByFace[typeface.getName() + "\n" + typeface.getStyle()];
}

juce::Rectangle<float> getGlyphInk (juce::Typeface& typeface, std::unordered_map<int, juce::Rectangle<float>>& known,
                                    int glyph)
{
    const auto found = known.find (glyph);

    if (found != known.end())
        return found->second;

    juce::Path outline;
    typeface.getOutlineForGlyph (glyph, outline);
    // The empty bounds of a blank outline are cached as well, so each glyph's outline is read only
    // once per face.
    return known.emplace (glyph, outline.getBounds()).first->second;
}

std::vector<juce::juce_wchar> toCharacters (const juce::String& text)
{
    std::vector<juce::juce_wchar> chars;
    chars.reserve (static_cast<size_t> (text.length()));

    // getAndAdvance decodes one whole character per step, so chars has one entry per character,
    // matching the glyph list checked below.
    for (auto t = text.getCharPointer(); ! t.isEmpty();)
        chars.push_back (t.getAndAdvance());

    return chars;
}
} // namespace

TweetTextLayout::TweetTextLayout (const juce::String& text, const std::vector<int>& linkMap,
                                  const juce::Font& fontToUse, int width)
    : font (fontToUse), lineHeight (fontToUse.getHeight())
{
    juce::Array<int> glyphNumbers;
    juce::Array<float> offsets;
    // offsets has one more entry than there are glyphs: the last entry is where the text ends,
    // which gives the width of the final character.
    font.getGlyphPositions (text, glyphNumbers, offsets);

    const auto chars = toCharacters (text);
    jassert (static_cast<size_t> (glyphNumbers.size()) == chars.size());

    // The inset is taken off both sides: a width of 300 wraps at 290.
    breakLines (chars, offsets, static_cast<float> (width) - 2.0f * leftInset);
    addGlyphs (chars, glyphNumbers, linkMap);
    addUnderlines();
    measureInk();
}

void TweetTextLayout::breakLines (const std::vector<juce::juce_wchar>& chars, const juce::Array<float>& offsets,
                                  float wrapWidth)
{
    // Capping the length at offsets.size() - 1 keeps offsets[i + 1] readable. An empty text gives
    // a length of 0 and no lines.
    const auto length = juce::jmin (chars.size(), static_cast<size_t> (juce::jmax (0, offsets.size() - 1)));
    characters.assign (length, {});
    size_t lineStart = 0;

    while (lineStart < length)
    {
        const auto startX = offsets[static_cast<int> (lineStart)];
        size_t next = length; // the first character of the next line
        size_t lastBreak = lineStart;

        for (auto i = lineStart; i < length; ++i)
        {
            const auto c = chars[i];

            if (isLineEnd (c))
            {
                // The line-end characters stay on the line they end. They are blanks, so they are
                // never drawn.
                next = i + (c == '\r' && i + 1 < length && chars[i + 1] == '\n' ? 2 : 1);
                break;
            }

            if (i > lineStart && canBreakBefore (chars, i))
                lastBreak = i;

            // Blanks may run past the edge: they draw nothing. A word wider
            // than the line is cut where it reaches the edge.
            if (i > lineStart && ! juce::CharacterFunctions::isWhitespace (c) &&
                offsets[static_cast<int> (i + 1)] - startX > wrapWidth)
            {
                next = lastBreak > lineStart ? lastBreak : i;
                break;
            }
        }

        for (auto j = lineStart; j < next; ++j)
        {
            const auto x = offsets[static_cast<int> (j)];
            characters[j].line = numLines;
            // x is counted from the line's first character, so every line starts at the inset.
            characters[j].x = x - startX;
            characters[j].width = offsets[static_cast<int> (j + 1)] - x;
        }

        lineStart = next;
        // A trailing "\n" adds no empty line: "ab\n" gives numLines 1, because the loop stops at
        // length.
        ++numLines;
    }
}

void TweetTextLayout::addGlyphs (const std::vector<juce::juce_wchar>& chars, const juce::Array<int>& glyphNumbers,
                                 const std::vector<int>& linkMap)
{
    for (size_t i = 0; i < characters.size(); ++i)
    {
        auto& ch = characters[i];
        ch.glyph = glyphNumbers[static_cast<int> (i)];
        ch.link = i < linkMap.size() ? linkMap[i] : -1;
        // Blanks are neither drawn nor measured for ink.
        ch.drawn = ! juce::CharacterFunctions::isWhitespace (chars[i]);
    }
}

void TweetTextLayout::addUnderlines()
{
    // Underlined as a font would be, one stroke per link and line, so that
    // two links side by side stay two.
    const auto thickness = font.getDescent() * 0.3f;

    for (size_t i = 0; i < characters.size(); ++i)
    {
        const auto& ch = characters[i];

        if (ch.link < 0)
            continue;

        const juce::Rectangle<float> stroke (leftInset + ch.x, getBaseline (ch.line) + thickness * 2.0f, ch.width,
                                             thickness);

        // Neighbouring characters of one link on one line merge into one stroke. A link wrapped
        // over two lines gives two strokes, and adjacent links with different indices stay apart.
        if (i > 0 && characters[i - 1].link == ch.link && characters[i - 1].line == ch.line)
            underlines.back() = underlines.back().getUnion (stroke);
        else
            underlines.push_back (stroke);
    }
}

void TweetTextLayout::measureInk()
{
    auto* typeface = font.getTypefacePtr().get();
    inkBounds = {};

    // Without a typeface only the underlines count as ink.
    if (typeface != nullptr)
    {
        auto& known = getInkOfFace (*typeface);
        // Cached outlines are in units of the font height; the x axis also takes the horizontal
        // scale.
        const auto scale = juce::AffineTransform::scale (font.getHeight() * font.getHorizontalScale(), font.getHeight());

        for (const auto& ch : characters)
        {
            const auto ink = ch.drawn ? getGlyphInk (*typeface, known, ch.glyph) : juce::Rectangle<float>();

            if (! ink.isEmpty())
            {
                const auto placed = ink.transformedBy (scale).translated (leftInset + ch.x, getBaseline (ch.line));
                inkBounds = inkBounds.isEmpty() ? placed : inkBounds.getUnion (placed);
            }
        }
    }

    for (const auto& stroke : underlines)
        inkBounds = inkBounds.isEmpty() ? stroke : inkBounds.getUnion (stroke);

    // A face may draw above its ascent: the text moves down to show it.
    if (! inkBounds.isEmpty() && inkBounds.getY() < 0.0f)
    {
        // Rounded up to whole pixels: ink with its top at -2.3 moves the text down 3, so originY
        // goes from 4 to 7. Baselines are read from originY when drawing, but the strokes were
        // already placed, so they are moved here.
        const auto shift = std::ceil (-inkBounds.getY());
        originY += shift;
        inkBounds.translate (0.0f, shift);

        for (auto& stroke : underlines)
            stroke.translate (0.0f, shift);
    }

    // ... and below its descent: the height reaches the lowest ink.
    const auto lines = static_cast<float> (juce::jmax (1, numLines));
    // At least one line's height, even for an empty text. Example: originY 4, lineHeight 17.5 and
    // 2 lines give 39, unless ink reaches lower.
    height = static_cast<int> (std::ceil (juce::jmax (originY + lines * lineHeight, inkBounds.getBottom())));
}

float TweetTextLayout::getBaseline (int line) const noexcept
{
    return originY + static_cast<float> (line) * lineHeight + font.getAscent();
}

juce::Rectangle<float> TweetTextLayout::getCharacterBounds (int index) const
{
    if (index < 0 || static_cast<size_t> (index) >= characters.size())
        return {};

    const auto& ch = characters[static_cast<size_t> (index)];
    // The box spans the whole line height, so a point between a glyph's ink and the next line
    // still hits that character.
    return {leftInset + ch.x, originY + static_cast<float> (ch.line) * lineHeight, ch.width, lineHeight};
}

int TweetTextLayout::getCharacterAt (juce::Point<float> point) const
{
    // Linear scan where the first box holding the point wins. Blanks that run past the edge have
    // boxes out there too.
    for (size_t i = 0; i < characters.size(); ++i)
        if (getCharacterBounds (static_cast<int> (i)).contains (point))
            return static_cast<int> (i);

    return -1;
}

void TweetTextLayout::draw (juce::Graphics& g) const
{
    // A default or id-less layout draws nothing.
    if (characters.empty())
        return;

    g.setFont (font);
    g.setColour (textColour);
    drawGlyphs (g, false);
    g.setColour (linkColour);
    drawGlyphs (g, true);

    for (const auto& stroke : underlines)
        g.fillRect (stroke);
}

void TweetTextLayout::drawGlyphs (juce::Graphics& g, bool links) const
{
    auto& context = g.getInternalContext();

    for (const auto& ch : characters)
        if (ch.drawn && (ch.link >= 0) == links)
            context.drawGlyph (ch.glyph, juce::AffineTransform::translation (leftInset + ch.x, getBaseline (ch.line)));
}
} // namespace xTV200_ui
