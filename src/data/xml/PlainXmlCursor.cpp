#include "data/xml/PlainXmlCursor.h"

#include <cstring>

namespace xTV200_data
{
namespace
{
bool isAsciiWhitespace (juce::juce_wchar c) noexcept
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/** Characters that the general reader's whitespace test, which follows the
    locale, may take either way: the separators U+001C-U+001F and all beyond ASCII. */
bool mayBeWhitespace (juce::juce_wchar c) noexcept
{
    return (c >= 0x1c && c <= 0x1f) || c >= 0x80;
}
} // namespace

PlainXmlCursor::PlainXmlCursor (const void* bytes, size_t numBytes)
    : p (static_cast<const char*> (bytes))
    , end (p + numBytes)
    , readable (numBytes > 0 && numBytes <= static_cast<size_t> (std::numeric_limits<int>::max()) &&
                std::memchr (p, 0, numBytes) == nullptr &&
                juce::CharPointer_UTF8::isValidString (p, static_cast<int> (numBytes)))
{
}

bool PlainXmlCursor::skip (const char* literal)
{
    const auto length = std::strlen (literal);

    if (! readable || static_cast<size_t> (end - p) < length || std::memcmp (p, literal, length) != 0)
        return false;

    p += length;
    return true;
}

bool PlainXmlCursor::skipDeclaration()
{
    return skip ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n");
}

bool PlainXmlCursor::skipDigits()
{
    const auto* start = p;

    while (p != end && *p >= '0' && *p <= '9')
        ++p;

    return readable && p != start;
}

bool PlainXmlCursor::readText (juce::String& text)
{
    if (! readable)
        return false;

    text.clear();

    while (p != end && *p != '<')
    {
        if (*p == '&')
        {
            if (! readReference (text))
                return false;

            continue;
        }

        const auto* run = p;

        while (p != end && *p != '<' && *p != '&' && *p != '\r')
            ++p;

        text += juce::String::fromUTF8 (run, static_cast<int> (p - run));

        // The general reader reads CR LF and a lone CR as a line feed.
        if (p != end && *p == '\r')
        {
            text += '\n';
            p += (p + 1 != end && p[1] == '\n') ? 2 : 1;
        }
    }

    if (p == end)
        return false;

    bool isUncertain = false;

    for (auto c = text.getCharPointer(); ! c.isEmpty();)
    {
        const auto character = c.getAndAdvance();

        if (mayBeWhitespace (character))
            isUncertain = true;
        else if (! isAsciiWhitespace (character))
            return true;
    }

    // Whitespace alone is no text.
    text.clear();
    return ! isUncertain;
}

bool PlainXmlCursor::readReference (juce::String& text)
{
    const std::pair<const char*, juce::juce_wchar> entities[] = {
        {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&lt;", '<'}, {"&gt;", '>'}};

    for (const auto& [name, character] : entities)
    {
        if (skip (name))
        {
            text += character;
            return true;
        }
    }

    // Decimal references of a character, as the writer makes them; others
    // (hexadecimal, out of range, names in other cases) go to the general reader.
    if (! skip ("&#"))
        return false;

    juce::juce_wchar value = 0;
    int numDigits = 0;

    for (; p != end && *p >= '0' && *p <= '9' && numDigits < 7; ++p, ++numDigits)
        value = value * 10 + static_cast<juce::juce_wchar> (*p - '0');

    if (numDigits == 0 || p == end || *p != ';' || value == 0 || value > 0x10ffff ||
        (value >= 0xd800 && value <= 0xdfff))
        return false;

    ++p;
    text += value;
    return true;
}
} // namespace xTV200_data
