#pragma once

#include <juce_core/juce_core.h>

/** UTF-8 exactly as RFC 3629 defines it.

    The framework's CharPointer_UTF8::isValidString also passes overlong
    forms (0xC0 0xAF for "/"), encoded surrogates and values above U+10FFFF,
    which its own decoder then reads as other characters and which strict
    readers refuse. Text from outside that is to count as UTF-8 is checked
    here.
*/
class StrictUtf8 final
{
public:
    /** The length (1 to 4) of the valid sequence that starts at bytes, with
        its character in codePoint; 0, leaving codePoint alone, when no valid
        sequence starts there or it is cut off by the end of the bytes. */
    static size_t decodeSequence (const void* bytes, size_t numBytes, juce::uint32& codePoint) noexcept;

    /** True when all the bytes are valid sequences. */
    static bool isValid (const void* bytes, size_t numBytes) noexcept;

private:
    StrictUtf8() = delete;
};
