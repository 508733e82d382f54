#include "twitter/TwitterProfileImageCache.h"

namespace twitter
{
bool TwitterProfileImageCache::contains (const juce::String& userId) const
{
    const juce::ScopedLock scope (lock);
    return images.count (userId) > 0;
}

juce::MemoryBlock TwitterProfileImageCache::getImage (const juce::String& userId) const
{
    const juce::ScopedLock scope (lock);
    const auto found = images.find (userId);
    return found != images.end() ? found->second : juce::MemoryBlock();
}

void TwitterProfileImageCache::addImage (const juce::String& userId, const juce::MemoryBlock& encodedImage)
{
    const juce::ScopedLock scope (lock);
    images.emplace (userId, encodedImage); // keeps the first picture of an id
}
} // namespace twitter
