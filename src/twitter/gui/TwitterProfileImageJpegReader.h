#pragma once

#include <juce_graphics/juce_graphics.h>

namespace twitter
{
/** Decodes a JPEG with libjpeg, leaving it through a jump on any error.

    The framework's JPEG loader lets libjpeg carry on after a fatal error,
    which libjpeg does not allow, so pictures from the network never go
    through it.
*/
class TwitterProfileImageJpegReader final
{
public:
    TwitterProfileImageJpegReader() = delete;

    /** The picture, or a null image when the bytes are no whole JPEG or it is
        wider or taller than maximumSide. */
    static juce::Image read (const void* data, size_t size, int maximumSide);
};
} // namespace twitter
