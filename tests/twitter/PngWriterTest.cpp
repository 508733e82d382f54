#include "twitter/emulator/PngWriter.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace
{
using twitter::PngWriter;

struct Chunk
{
    std::string type, data;
    bool crcMatches = false;
};

std::uint32_t readBigEndian (const std::string& bytes, size_t at)
{
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char> (bytes[at + i]);
    return value;
}

// Reads the chunks as a decoder does; stops at the first that does not fit.
std::vector<Chunk> readChunks (const std::string& png)
{
    std::vector<Chunk> chunks;
    size_t at = 8;

    while (at + 12 <= png.size())
    {
        const auto length = readBigEndian (png, at);

        if (at + 12 + length > png.size())
            break;

        const auto crc = crc32 (0L, reinterpret_cast<const Bytef*> (png.data() + at + 4), length + 4);
        chunks.push_back ({png.substr (at + 4, 4), png.substr (at + 8, length),
                           crc == readBigEndian (png, at + 8 + length)});
        at += 12 + length;
    }

    return chunks;
}

std::string inflate (const std::string& compressed, size_t expectedSize)
{
    std::string raw (expectedSize + 16, '\0');
    auto size = static_cast<uLongf> (raw.size());

    if (uncompress (reinterpret_cast<Bytef*> (raw.data()), &size,
                    reinterpret_cast<const Bytef*> (compressed.data()),
                    static_cast<uLong> (compressed.size())) != Z_OK)
        return {};

    raw.resize (size);
    return raw;
}

TEST (PngWriter, AProfilePictureIsAWellFormedPngOfItsSizeAndColour)
{
    constexpr int size = 48;
    const auto png = PngWriter::makeProfilePicture (0x3f7fbf, size);
    ASSERT_EQ (png.substr (0, 8), std::string ("\x89PNG\r\n\x1a\n", 8));

    const auto chunks = readChunks (png);
    ASSERT_EQ (chunks.size(), 3u);
    EXPECT_EQ (chunks[0].type, "IHDR");
    EXPECT_EQ (chunks[1].type, "IDAT");
    EXPECT_EQ (chunks[2].type, "IEND");

    for (const auto& chunk : chunks)
        EXPECT_TRUE (chunk.crcMatches) << chunk.type;

    EXPECT_EQ (readBigEndian (chunks[0].data, 0), static_cast<std::uint32_t> (size));
    EXPECT_EQ (readBigEndian (chunks[0].data, 4), static_cast<std::uint32_t> (size));
    EXPECT_EQ (chunks[0].data.substr (8), std::string ("\x08\x02\x00\x00\x00", 5));

    const size_t rowBytes = 1 + 3 * size;
    const auto raw = inflate (chunks[1].data, rowBytes * size);
    ASSERT_EQ (raw.size(), rowBytes * size);

    for (size_t row = 0; row < static_cast<size_t> (size); ++row)
        EXPECT_EQ (raw[row * rowBytes], '\0') << "row " << row;

    const auto pixel = [&] (size_t x, size_t y) { return raw.substr (y * rowBytes + 1 + 3 * x, 3); };
    EXPECT_EQ (pixel (size / 2, size / 2), "\x3f\x7f\xbf");
    EXPECT_EQ (pixel (0, 0), "\xee\xee\xee");
}

TEST (PngWriter, PixelsThatDoNotFitTheSizeGiveNothing)
{
    EXPECT_TRUE (PngWriter::encodeRgb (2, 2, std::vector<std::uint8_t> (11)).empty());
    EXPECT_TRUE (PngWriter::encodeRgb (0, 2, {}).empty());
    EXPECT_FALSE (PngWriter::encodeRgb (2, 2, std::vector<std::uint8_t> (12)).empty());
}
} // namespace
