#include "twitter/TwitterProfileImageFormat.h"

#include <cstring>

namespace twitter
{
namespace
{
bool startsWith (const uint8_t* bytes, size_t length, const char* prefix, size_t prefixLength)
{
    return length >= prefixLength && std::memcmp (bytes, prefix, prefixLength) == 0;
}

uint32_t bigEndian32 (const uint8_t* p)
{
    return (uint32_t (p[0]) << 24) | (uint32_t (p[1]) << 16) | (uint32_t (p[2]) << 8) | p[3];
}

int bigEndian16 (const uint8_t* p)
{
    return (p[0] << 8) | p[1];
}

// The start-of-frame markers, which state the size; C4, C8 and CC share
// their range but are tables.
bool isStartOfFrame (uint8_t marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers that stand alone, without a length: TEM and the restart markers.
bool standsAlone (uint8_t marker)
{
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}
} // namespace

bool TwitterProfileImageFormat::readSize (const uint8_t* bytes, size_t length, Size& size)
{
    return readPngSize (bytes, length, size) || readJpegSize (bytes, length, size);
}

// The signature, then the IHDR chunk: length, type, width, height.
bool TwitterProfileImageFormat::readPngSize (const uint8_t* bytes, size_t length, Size& size)
{
    if (! startsWith (bytes, length, "\x89PNG\r\n\x1a\n", 8) || length < 24 ||
        std::memcmp (bytes + 12, "IHDR", 4) != 0)
        return false;

    const auto width = bigEndian32 (bytes + 16);
    const auto height = bigEndian32 (bytes + 20);

    if (width > 0x7fffffff || height > 0x7fffffff)
        return false;

    size = {int (width), int (height)};
    return true;
}

// Walks the marker segments from the start of the image to the first frame
// header: FF, marker, two length bytes, precision, height, width.
bool TwitterProfileImageFormat::readJpegSize (const uint8_t* bytes, size_t length, Size& size)
{
    if (! startsWith (bytes, length, "\xff\xd8", 2))
        return false;

    size_t position = 2;

    while (position + 1 < length)
    {
        if (bytes[position] != 0xff)
            return false;

        const auto marker = bytes[position + 1];

        if (marker == 0xff) // fill byte
        {
            ++position;
            continue;
        }

        if (standsAlone (marker))
        {
            position += 2;
            continue;
        }

        if (marker == 0xd9 || marker == 0xda || position + 4 > length)
            return false; // the image or its data began without a frame header

        const auto segmentLength = size_t (bigEndian16 (bytes + position + 2));

        if (isStartOfFrame (marker))
        {
            if (segmentLength < 7 || position + 9 > length)
                return false;

            size = {bigEndian16 (bytes + position + 7), bigEndian16 (bytes + position + 5)};
            return true;
        }

        if (segmentLength < 2)
            return false;

        position += 2 + segmentLength;
    }

    return false;
}
} // namespace twitter
