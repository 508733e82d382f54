#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstring>

namespace xTV200_twitter
{
/** The texts of one field of the tweet log read so far, by the bytes they
    were read from: a log repeats its users, sources and hashtags, and a text
    shared with an earlier tweet costs no allocation of its own.

    It keeps pointers into the bytes being read, so it lives no longer than
    one read of them. A text looked up that is not kept is simply read again.
*/
class TweetLogRepeatedTexts final
{
public:
    /** The text read before from the same bytes, or else the one makeText()
        gives, which is then kept in the place of another one read before. */
    template <typename MakeText>
    const juce::String& get (const char* bytes, size_t numBytes, MakeText&& makeText)
    {
        auto& entry = entries[slotOf (bytes, numBytes)];

        if (entry.bytes == nullptr || entry.numBytes != numBytes ||
            std::memcmp (entry.bytes, bytes, numBytes) != 0)
        {
            entry.text = makeText();
            entry.bytes = bytes;
            entry.numBytes = numBytes;
        }

        return entry.text;
    }

private:
    struct Entry
    {
        const char* bytes = nullptr;
        size_t numBytes = 0;
        juce::String text;
    };

    static constexpr int slotBits = 8;

    static size_t slotOf (const char* bytes, size_t numBytes) noexcept;

    std::array<Entry, 1 << slotBits> entries;
};
} // namespace xTV200_twitter
