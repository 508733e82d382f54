#include "sharing/TweetLogRepeatedTexts.h"

#include <algorithm>
#include <cstring>

namespace xTV200_twitter
{
size_t TweetLogRepeatedTexts::slotOf (const char* bytes, size_t numBytes) noexcept
{
    // The first and the last eight bytes and the length: enough to tell a
    // log's users, sources and tags apart without reading long texts whole.
    juce::uint64 head = 0, tail = 0;

    if (numBytes >= 8)
    {
        std::memcpy (&head, bytes, 8);
        std::memcpy (&tail, bytes + numBytes - 8, 8);
    }
    else
    {
        for (size_t i = 0; i < numBytes; ++i)
            head = (head << 8) | static_cast<unsigned char> (bytes[i]);
    }

    const auto mixed = (head * 0x9e3779b97f4a7c15ULL) ^ (tail * 0xc2b2ae3d27d4eb4fULL) ^ numBytes;
    return static_cast<size_t> ((mixed * 0x9e3779b97f4a7c15ULL) >> (64 - slotBits));
}
} // namespace xTV200_twitter
