#include "file/CompressedEntryCache.h"

#include <cstring>

namespace file
{
juce::uint64 CompressedEntryCache::keyOf (juce::uint32 checksum, size_t numBytes) noexcept
{
    return (static_cast<juce::uint64> (numBytes) << 32) ^ checksum;
}

const juce::MemoryBlock* CompressedEntryCache::find (int level, juce::uint32 checksum, const void* data,
                                                     size_t numBytes) const
{
    const auto [first, last] = streams.equal_range (keyOf (checksum, numBytes));

    for (auto held = first; held != last; ++held)
    {
        const auto& stream = held->second;

        if (stream.level == level && stream.checksum == checksum && stream.data.getSize() == numBytes &&
            (numBytes == 0 || std::memcmp (stream.data.getData(), data, numBytes) == 0))
            return &stream.compressed;
    }

    return nullptr;
}

void CompressedEntryCache::replaceWith (std::vector<Stream> newStreams)
{
    clear();
    streams.reserve (newStreams.size());

    for (auto& stream : newStreams)
    {
        const auto size = stream.data.getSize() + stream.compressed.getSize();

        if (numBytesHeld + size > maxBytesHeld ||
            find (stream.level, stream.checksum, stream.data.getData(), stream.data.getSize()) != nullptr)
            continue;

        numBytesHeld += size;
        const auto key = keyOf (stream.checksum, stream.data.getSize());
        streams.emplace (key, std::move (stream));
    }
}

void CompressedEntryCache::clear()
{
    streams.clear();
    numBytesHeld = 0;
}
} // namespace file
