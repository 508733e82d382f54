#pragma once

#include <juce_core/juce_core.h>

#include <unordered_map>
#include <vector>

namespace file
{
/** The compressed streams of the entries of the last archive written or read,
    each kept with the exact bytes it was made from, so that writing the next
    archive compresses only the entries whose bytes changed.

    A library's hundreds of small entries cost the compressor far more in
    setting up than in their bytes, and an edit changes one or two of them.
    Compressing is deterministic, so a stream remembered from a write is the
    very stream a fresh write would make: the archive comes out the same byte
    for byte. A stream remembered from a read is the one that file holds; it
    inflates to the same bytes, whichever program wrote it.

    Memory: one archive's worth. Each fill replaces what was held, and entries
    that would take it beyond maxBytesHeld (bytes and streams together; a
    library of 300 distinct programs takes about 0.3 MB) are not remembered.

    Threads: owned by one thread (the librarian's message thread, which opens
    and saves the files). While an archive is written, its compressing threads
    only look streams up; the cache is filled again once they are done.
*/
class CompressedEntryCache final
{
public:
    static constexpr size_t maxBytesHeld = 1024 * 1024;

    /** One entry: its bytes, their CRC-32, and its raw deflate stream made at level. */
    struct Stream
    {
        int level = 0;
        juce::uint32 checksum = 0;
        juce::MemoryBlock data;
        juce::MemoryBlock compressed;
    };

    CompressedEntryCache() = default;

    /** The stream of exactly these bytes made at level, whose CRC-32 the caller
        has computed; nullptr when none is held. Safe from several threads
        while nothing fills the cache. */
    const juce::MemoryBlock* find (int level, juce::uint32 checksum, const void* data, size_t numBytes) const;

    /** Forgets what was held and keeps these streams instead, but those that
        would take it beyond maxBytesHeld; a repeated entry is kept once. */
    void replaceWith (std::vector<Stream> streams);

    void clear();

    int getNumStreams() const noexcept { return static_cast<int> (streams.size()); }

    /** The bytes and streams held, which maxBytesHeld bounds. */
    size_t getNumBytesHeld() const noexcept { return numBytesHeld; }

private:
    static juce::uint64 keyOf (juce::uint32 checksum, size_t numBytes) noexcept;

    // Keyed by size and checksum; the bytes themselves decide a match.
    std::unordered_multimap<juce::uint64, Stream> streams;
    size_t numBytesHeld = 0;

    JUCE_DECLARE_NON_COPYABLE (CompressedEntryCache)
};
} // namespace file
