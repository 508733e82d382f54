#include "twitter/emulator/PngWriter.h"

#include <zlib.h>

namespace twitter
{
namespace
{
void appendBigEndian (std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char> ((value >> shift) & 0xff);
}

// A chunk: length, type, data and the CRC of type and data.
void appendChunk (std::string& png, const char* type, const std::string& data)
{
    appendBigEndian (png, static_cast<std::uint32_t> (data.size()));
    const auto start = png.size();
    png += type;
    png += data;
    const auto crc = crc32 (0L, reinterpret_cast<const Bytef*> (png.data() + start),
                            static_cast<uInt> (png.size() - start));
    appendBigEndian (png, static_cast<std::uint32_t> (crc));
}
} // namespace

std::string PngWriter::encodeRgb (int width, int height, const std::vector<std::uint8_t>& rgb)
{
    if (width <= 0 || height <= 0 ||
        rgb.size() != static_cast<size_t> (width) * static_cast<size_t> (height) * 3)
        return {};

    // Each row starts with its filter type, 0 (none).
    std::string raw;
    const auto rowBytes = static_cast<size_t> (width) * 3;

    for (size_t row = 0; row < static_cast<size_t> (height); ++row)
    {
        raw += '\0';
        raw.append (reinterpret_cast<const char*> (rgb.data() + row * rowBytes), rowBytes);
    }

    std::string compressed (compressBound (static_cast<uLong> (raw.size())), '\0');
    auto compressedSize = static_cast<uLongf> (compressed.size());

    if (compress2 (reinterpret_cast<Bytef*> (compressed.data()), &compressedSize,
                   reinterpret_cast<const Bytef*> (raw.data()), static_cast<uLong> (raw.size()), 9) != Z_OK)
        return {};

    compressed.resize (compressedSize);

    std::string header;
    appendBigEndian (header, static_cast<std::uint32_t> (width));
    appendBigEndian (header, static_cast<std::uint32_t> (height));
    header += std::string ("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace

    std::string png ("\x89PNG\r\n\x1a\n", 8);
    appendChunk (png, "IHDR", header);
    appendChunk (png, "IDAT", compressed);
    appendChunk (png, "IEND", {});
    return png;
}

std::string PngWriter::makeProfilePicture (std::uint32_t colour, int size)
{
    std::vector<std::uint8_t> rgb;
    rgb.reserve (static_cast<size_t> (size) * static_cast<size_t> (size) * 3);
    const auto centre = (size - 1) / 2.0;
    const auto radius = size * 0.42;

    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            const auto inside = (x - centre) * (x - centre) + (y - centre) * (y - centre) <= radius * radius;

            for (const int shift : {16, 8, 0})
                rgb.push_back (inside ? static_cast<std::uint8_t> ((colour >> shift) & 0xff) : 0xee);
        }
    }

    return encodeRgb (size, size, rgb);
}
} // namespace twitter
