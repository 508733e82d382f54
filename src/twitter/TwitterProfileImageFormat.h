#pragma once

#include <cstddef>
#include <cstdint>

namespace twitter
{
/** Reads the width and height a profile picture states in its header,
    without decoding it, for the formats the user interface decodes: PNG and
    JPEG (the service sends no others). Safe on any bytes: it reads nothing
    past the end.
*/
class TwitterProfileImageFormat final
{
public:
    struct Size final
    {
        int width = 0, height = 0;
    };

    TwitterProfileImageFormat() = delete;

    /** False when the bytes begin as neither format, or end before the size
        is stated. */
    static bool readSize (const uint8_t* bytes, size_t length, Size& size);

private:
    static bool readPngSize (const uint8_t* bytes, size_t length, Size& size);
    static bool readJpegSize (const uint8_t* bytes, size_t length, Size& size);
};
} // namespace twitter
