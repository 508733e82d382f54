#pragma once

#include <juce_core/juce_core.h>

namespace file
{
/** Deflates short text into one block with the fixed codes that deflate
    defines (RFC 1951, 3.2.6), finding repeats greedily.

    A library holds 300 documents of a few hundred bytes. For those the
    general compressor spends nearly all its time setting up and choosing
    codes of its own, whose description would take a good part of such a
    small stream anyway; fixed codes give streams as small, for a small part
    of the time. The streams are ordinary deflate, which every zip reader
    inflates. Threads: none of its own; any thread may call it.
*/
class FixedCodeDeflater final
{
public:
    static constexpr size_t maxInputSize = 1024;

    /** True for what suits fixed codes: at most maxInputSize bytes, none of
        them below a tab (text; binary data deflates better with its own codes). */
    static bool suits (const void* data, size_t numBytes) noexcept;

    /** Appends the raw deflate stream of the bytes, of at most maxInputSize
        (any bytes: what does not shrink is stored), to target. Returns false
        when the input is larger or the target cannot take the stream. */
    static bool compress (const void* data, size_t numBytes, juce::MemoryOutputStream& target);

private:
    FixedCodeDeflater() = delete;
};
} // namespace file
