#include "file/RawDeflater.h"

#include "file/FixedCodeDeflater.h"

#include <libdeflate.h>

namespace file
{
void RawDeflater::CompressorDeleter::operator() (libdeflate_compressor* c) const noexcept
{
    libdeflate_free_compressor (c);
}

RawDeflater::RawDeflater() = default;
RawDeflater::~RawDeflater() = default;

bool RawDeflater::compress (const void* data, size_t numBytes, int level, juce::MemoryOutputStream& target)
{
    // Short text, such as a library's program documents, costs the general
    // compressor far more to set up for than to deflate.
    if (FixedCodeDeflater::suits (data, numBytes))
        return FixedCodeDeflater::compress (data, numBytes, target);

    level = juce::jlimit (1, 9, level);

    if (compressor == nullptr || compressorLevel != level)
    {
        compressor.reset (libdeflate_alloc_compressor (level));
        compressorLevel = compressor != nullptr ? level : 0;

        if (compressor == nullptr)
            return false;
    }

    // The bound is room for the whole stream, so one call always finishes it.
    const auto bound = libdeflate_deflate_compress_bound (compressor.get(), numBytes);

    if (bound > outputSize)
    {
        output.realloc (bound);
        outputSize = bound;
    }

    const auto size =
        libdeflate_deflate_compress (compressor.get(), data, numBytes, output.get(), outputSize);
    return size > 0 && target.write (output.get(), size);
}
} // namespace file
