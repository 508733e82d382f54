#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace twitter
{
/** Writes small PNG pictures without a graphics library: 8-bit RGB, one
    zlib stream, no filtering. Enough for the emulated service's profile pictures. */
class PngWriter final
{
public:
    /** The PNG file of a width × height picture given as rows of RGB bytes;
        empty when the sizes do not fit the pixels. */
    static std::string encodeRgb (int width, int height, const std::vector<std::uint8_t>& rgb);

    /** A square picture of the given size: a disc of colour (0xRRGGBB) on a light ground. */
    static std::string makeProfilePicture (std::uint32_t colour, int size);
};
} // namespace twitter
