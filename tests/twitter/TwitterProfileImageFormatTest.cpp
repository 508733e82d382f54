#include "twitter/TwitterProfileImageFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using twitter::TwitterProfileImageFormat;
using Bytes = std::vector<uint8_t>;

Bytes pngHeader (uint32_t width, uint32_t height)
{
    Bytes bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};

    for (auto value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back (uint8_t (value >> shift));

    bytes.insert (bytes.end(), {8, 2, 0, 0, 0});
    return bytes;
}

// Start of image, an APP0 segment, fill bytes, then a frame header with the
// given marker stating height 31 and width 73.
Bytes jpegHeader (uint8_t frameMarker)
{
    return {0xff,        0xd8, 0xff, 0xe0, 0, 6,  'J', 'F', 'I', 'F', 0xff, 0xff, 0xff,
            frameMarker, 0,    11,   8,    0, 31, 0,   73,  1,   1,   0x11, 0};
}

Bytes truncated (Bytes bytes, size_t length)
{
    bytes.resize (length);
    return bytes;
}

struct FormatCase final
{
    const char* name;
    Bytes bytes;
    bool readable;
    int width = 0, height = 0;
};

class TwitterProfileImageFormatTest : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P (TwitterProfileImageFormatTest, ReadsTheStatedSizeAndNothingPastTheEnd)
{
    const auto& format = GetParam();
    // A copy of exactly the case's length, so that a read past it is caught
    // by the address sanitizer.
    const auto bytes = std::make_unique<uint8_t[]> (format.bytes.size() + (format.bytes.empty() ? 1 : 0));
    std::copy (format.bytes.begin(), format.bytes.end(), bytes.get());

    TwitterProfileImageFormat::Size size;
    ASSERT_EQ (TwitterProfileImageFormat::readSize (bytes.get(), format.bytes.size(), size), format.readable);

    if (format.readable)
    {
        EXPECT_EQ (size.width, format.width);
        EXPECT_EQ (size.height, format.height);
    }
}

// A well-formed GIF header: the user interface decodes no GIFs.
const Bytes gif{'G',  'I',  'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0,   0, 0, 0xff, 0xff,
                0xff, 0x2c, 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 'D', 1, 0, ';'};

INSTANTIATE_TEST_SUITE_P (
    Headers, TwitterProfileImageFormatTest,
    ::testing::Values (FormatCase{"Png", pngHeader (48, 40), true, 48, 40},
                       FormatCase{"HugePng", pngHeader (100000, 3), true, 100000, 3},
                       FormatCase{"PngBeyondAnInt", pngHeader (0x80000000u, 1), false},
                       FormatCase{"PngCutInItsHeader", truncated (pngHeader (48, 48), 23), false},
                       FormatCase{"Gif", gif, false},
                       FormatCase{"BaselineJpeg", jpegHeader (0xc0), true, 73, 31},
                       FormatCase{"ProgressiveJpeg", jpegHeader (0xc2), true, 73, 31},
                       FormatCase{"JpegCutInItsFrameHeader", truncated (jpegHeader (0xc0), 20), false},
                       FormatCase{"JpegCutInASegment", truncated (jpegHeader (0xc0), 8), false},
                       FormatCase{"JpegWithTablesOnly", jpegHeader (0xc4), false},
                       FormatCase{"JpegDataBeforeAFrame", jpegHeader (0xda), false},
                       FormatCase{"JpegSegmentTooShort", Bytes{0xff, 0xd8, 0xff, 0xe0, 0, 1, 0xff, 0xc0},
                                  false},
                       FormatCase{"Page", Bytes{'<', 'h', 't', 'm', 'l', '>'}, false},
                       FormatCase{"Nothing", Bytes{}, false}),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });
} // namespace
