#include "twitter/gui/TwitterProfileImageJpegReader.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <vector>

#include <jpeglib.h>

namespace twitter
{
namespace
{
struct ErrorManager final
{
    jpeg_error_mgr base; // first, so that libjpeg's pointer to it is one to this
    std::jmp_buf jump;
};

[[noreturn]] void leaveOnError (j_common_ptr info)
{
    std::longjmp (reinterpret_cast<ErrorManager*> (info->err)->jump, 1);
}

void ignoreMessage (j_common_ptr) {}

// Only plain C data lives in this frame, so the jump skips no destructor; the
// vector belongs to the caller and is resized outside libjpeg's calls.
bool decodeRgb (const unsigned char* data, size_t size, int maximumSide, std::vector<uint8_t>& rgb,
                int& width, int& height)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error (&errors.base);
    errors.base.error_exit = leaveOnError;
    errors.base.output_message = ignoreMessage;

    if (setjmp (errors.jump) != 0)
    {
        jpeg_destroy_decompress (&info);
        return false;
    }

    jpeg_create_decompress (&info);
    jpeg_mem_src (&info, data, static_cast<unsigned long> (size));
    jpeg_read_header (&info, TRUE);
    info.out_color_space = JCS_RGB;

    if (info.image_width == 0 || info.image_height == 0 || info.image_width > JDIMENSION (maximumSide) ||
        info.image_height > JDIMENSION (maximumSide))
    {
        jpeg_destroy_decompress (&info);
        return false;
    }

    jpeg_start_decompress (&info);
    width = int (info.output_width);
    height = int (info.output_height);
    rgb.resize (size_t (width) * size_t (height) * 3);

    while (info.output_scanline < info.output_height)
    {
        JSAMPROW row = rgb.data() + size_t (info.output_scanline) * size_t (width) * 3;
        jpeg_read_scanlines (&info, &row, 1);
    }

    jpeg_finish_decompress (&info);
    jpeg_destroy_decompress (&info);
    return true;
}
} // namespace

juce::Image TwitterProfileImageJpegReader::read (const void* data, size_t size, int maximumSide)
{
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;

    if (! decodeRgb (static_cast<const unsigned char*> (data), size, maximumSide, rgb, width, height))
        return {};

    juce::Image image (juce::Image::RGB, width, height, false);
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto* pixel = rgb.data() + (size_t (y) * size_t (width) + size_t (x)) * 3;
            bitmap.setPixelColour (x, y, juce::Colour (pixel[0], pixel[1], pixel[2]));
        }

    return image;
}
} // namespace twitter
