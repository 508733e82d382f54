#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

namespace twitter
{
/** How this client reads a "\u" escape of four hex digits in a JSON string,
    in both of its JSON readers (StrictJsonReader, and TwitterJson before it
    hands a text to the framework's parser), so that the two always agree.

    A high surrogate escaped right before an escaped low one is one character
    with the two; an escaped NUL (which would end the framework's strings)
    and a lone half of a pair (which is no character) read as U+FFFD.
*/
struct JsonUnicodeEscape final
{
    static constexpr juce::uint32 replacementCharacter = 0xfffd;

    /** The character the escape stands for. */
    juce::uint32 character = 0;

    /** Bytes of text it takes: 6, 12 for a pair, 0 when the "\u" is not
        followed by four hex digits. */
    size_t numBytes = 0;

    /** Reads the escape whose backslash is at escape; end is the text's end. */
    static JsonUnicodeEscape read (const char* escape, const char* end) noexcept
    {
        if (end - escape < 6)
            return {};

        const auto value = readHexDigits (escape + 2);

        if (value == notHexDigits)
            return {};

        if (value == 0 || isLowSurrogate (value))
            return {replacementCharacter, 6};

        if (! isHighSurrogate (value))
            return {value, 6};

        // The low half must be the very next escape; whatever else follows
        // is read on its own, after a U+FFFD for the lone high half.
        const auto low = end - escape >= 12 && escape[6] == '\\' && escape[7] == 'u'
                             ? readHexDigits (escape + 8)
                             : notHexDigits;

        if (! isLowSurrogate (low))
            return {replacementCharacter, 6};

        return {0x10000 + ((value - 0xd800) << 10) + (low - 0xdc00), 12};
    }

private:
    /** What readHexDigits() gives for anything but four hex digits. */
    static constexpr juce::uint32 notHexDigits = 0x10000;

    /** The value of the four hex digits at digits (0-9, a-f or A-F), or notHexDigits. */
    static juce::uint32 readHexDigits (const char* digits) noexcept
    {
        juce::uint32 value = 0;

        for (int i = 0; i < 4; ++i)
        {
            // The case bit makes A-F a-f.
            const auto c = static_cast<juce::uint32> (static_cast<unsigned char> (digits[i]));
            const auto lower = c | 0x20;
            const auto digit = c - '0' < 10 ? c - '0' : lower - 'a' < 6 ? lower - 'a' + 10 : 16;

            if (digit > 15)
                return notHexDigits;

            value = (value << 4) | digit;
        }

        return value;
    }

    static bool isHighSurrogate (juce::uint32 c) noexcept { return c >= 0xd800 && c <= 0xdbff; }
    static bool isLowSurrogate (juce::uint32 c) noexcept { return c >= 0xdc00 && c <= 0xdfff; }
};
} // namespace twitter
