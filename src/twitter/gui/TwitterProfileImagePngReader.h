#pragma once

#include <juce_graphics/juce_graphics.h>

namespace twitter
{
/** Decodes a PNG with libpng's own error handling.

    The framework's PNG loader, built on the system's libpng, crashes on the
    first error in a file (its error callback returns into libpng instead of
    jumping out), so pictures from the network never go through it.
*/
class TwitterProfileImagePngReader final
{
public:
    TwitterProfileImagePngReader() = delete;

    /** The picture, or a null image when the bytes are no whole PNG or it is
        wider or taller than maximumSide. */
    static juce::Image read (const void* data, size_t size, int maximumSide);
};
} // namespace twitter
