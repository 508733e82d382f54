#include "base/StrictUtf8.h"

namespace
{
bool isContinuation (juce::uint8 byte) noexcept
{
    return (byte & 0xc0) == 0x80;
}
} // namespace

size_t StrictUtf8::decodeSequence (const void* data, size_t numBytes, juce::uint32& codePoint) noexcept
{
    const auto* bytes = static_cast<const juce::uint8*> (data);

    if (numBytes == 0)
        return 0;

    const auto lead = bytes[0];

    if (lead < 0x80)
    {
        codePoint = lead;
        return 1;
    }

    // The ranges of the second byte rule out overlong forms, surrogates and
    // values above U+10FFFF (RFC 3629, section 4).
    size_t length = 0;
    unsigned int low = 0x80, high = 0xbf;

    if (lead >= 0xc2 && lead <= 0xdf)
    {
        length = 2;
    }
    else if (lead >= 0xe0 && lead <= 0xef)
    {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    }
    else if (lead >= 0xf0 && lead <= 0xf4)
    {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    }

    if (length == 0 || numBytes < length || bytes[1] < low || bytes[1] > high)
        return 0;

    for (size_t index = 2; index < length; ++index)
        if (! isContinuation (bytes[index]))
            return 0;

    juce::uint32 decoded = lead & (0x7fu >> length);

    for (size_t index = 1; index < length; ++index)
        decoded = (decoded << 6) | (bytes[index] & 0x3fu);

    codePoint = decoded;
    return length;
}

bool StrictUtf8::isValid (const void* data, size_t numBytes) noexcept
{
    const auto* bytes = static_cast<const juce::uint8*> (data);

    for (size_t index = 0; index < numBytes;)
    {
        juce::uint32 codePoint = 0;
        const auto length = decodeSequence (bytes + index, numBytes - index, codePoint);

        if (length == 0)
            return false;

        index += length;
    }

    return true;
}
