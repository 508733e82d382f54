#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>

namespace twitter
{
/** Turns the profile pictures that the cache holds as encoded bytes into
    images for the rows that show them, decoding each author's picture once.

    Owned by what shows the tweet rows; message thread only.
*/
class TwitterProfileImageDecoder final
{
public:
    TwitterProfileImageDecoder() = default;

    /** The author's picture, or a null image while it is being fetched or
        when it could not be had. The first call for an id asks the profile
        image cache manager for it. */
    juce::Image getImageFor (const juce::String& userId, const juce::String& profileImageUrl);

    /** The picture the bytes hold (PNG or JPEG); a null image when they hold
        none. The framework's own loaders are not used: on damaged files its
        PNG and GIF loaders crash and its JPEG loader misuses libjpeg. */
    static juce::Image decode (const juce::MemoryBlock& encodedImage);

private:
    std::map<juce::String, juce::Image> decodedImages; // null images included, so a bad one is decoded once

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterProfileImageDecoder)
};
} // namespace twitter
