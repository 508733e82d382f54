#include "twitter/gui/TwitterProfileImagePngReader.h"

#include <png.h>

#include <vector>

namespace twitter
{
juce::Image TwitterProfileImagePngReader::read (const void* data, size_t size, int maximumSide)
{
    // The simplified interface reports every error by its result; nothing jumps.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;

    if (png_image_begin_read_from_memory (&png, data, size) == 0)
        return {};

    if (png.width == 0 || png.height == 0 || png.width > png_uint_32 (maximumSide) ||
        png.height > png_uint_32 (maximumSide))
    {
        png_image_free (&png);
        return {};
    }

    png.format = PNG_FORMAT_RGBA;
    const auto width = int (png.width), height = int (png.height);

    juce::Image image (juce::Image::ARGB, width, height, false);
    std::vector<uint8_t> pixels (PNG_IMAGE_SIZE (png));

    if (png_image_finish_read (&png, nullptr, pixels.data(), 0, nullptr) == 0)
        return {}; // finish_read frees what it allocated, on failure too

    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto* rgba = pixels.data() + (size_t (y) * size_t (width) + size_t (x)) * 4;
            bitmap.setPixelColour (x, y, juce::Colour (rgba[0], rgba[1], rgba[2], rgba[3]));
        }

    return image;
}
} // namespace twitter
