#pragma once

#include "base/Singleton.h"

#include <juce_events/juce_events.h>

#include <map>

namespace twitter
{
/** The authors' profile pictures fetched during this run, one per user id,
    held as the encoded bytes that came from the service: the core draws
    nothing, the user interface decodes them.

    Entries are never removed or replaced during a run. Written by the
    picture-fetching thread and read on the message thread; every call takes
    the cache's lock.
*/
class TwitterProfileImageCache final : public Singleton<TwitterProfileImageCache>,
                                       private juce::DeletedAtShutdown
{
public:
    TwitterProfileImageCache() = default;
    ~TwitterProfileImageCache() override = default;

    bool contains (const juce::String& userId) const;

    /** The picture's encoded bytes; an empty block when there is none. */
    juce::MemoryBlock getImage (const juce::String& userId) const;

    /** Keeps the picture; does nothing when the id already has one. */
    void addImage (const juce::String& userId, const juce::MemoryBlock& encodedImage);

private:
    juce::CriticalSection lock;
    std::map<juce::String, juce::MemoryBlock> images; // compared as text

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterProfileImageCache)
};
} // namespace twitter
