#pragma once

#include <juce_core/juce_core.h>

namespace twitter
{
/** Told, on the message thread, when the fetch of an author's profile
    picture has ended; the picture is in the cache unless the fetch failed. */
class TwitterProfileImageCacheManagerListener
{
public:
    virtual ~TwitterProfileImageCacheManagerListener() = default;

    virtual void profileImageArrived (const juce::String& userId) = 0;
};
} // namespace twitter
