#pragma once

#include <juce_core/juce_core.h>

#include <memory>

struct libdeflate_compressor;

namespace file
{
/** Compresses blocks of bytes one after another into independent raw deflate
    streams (no zlib or gzip wrapper), as zip entries hold them.

    Each block is compressed whole in one call, with no stream to set up, so
    the many small entries of a library cost little more than their bytes.
    One deflater is used by one thread at a time.
*/
class RawDeflater final
{
public:
    RawDeflater();
    ~RawDeflater();

    /** Appends the raw deflate stream of the numBytes at data, compressed at
        level (clamped to 1 to 9), to target; short text is deflated with the
        fixed codes instead (see FixedCodeDeflater), whatever the level. Returns false when the
        compressor cannot be made or the target cannot take the stream.
    */
    bool compress (const void* data, size_t numBytes, int level, juce::MemoryOutputStream& target);

private:
    struct CompressorDeleter
    {
        void operator() (libdeflate_compressor* compressor) const noexcept;
    };

    std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor;
    int compressorLevel = 0;
    juce::HeapBlock<char> output;
    size_t outputSize = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RawDeflater)
};
} // namespace file
