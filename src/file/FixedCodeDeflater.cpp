#include "file/FixedCodeDeflater.h"

#include <array>
#include <cstring>

namespace file
{
namespace
{
/** The fixed codes, bit-reversed as the stream holds them (low bit first). */
struct FixedCodes
{
    std::array<juce::uint16, 288> literal{};
    std::array<juce::uint8, 288> literalLength{};
    std::array<juce::uint8, 30> distance{};

    /** For a match length of 3 to 258: its symbol (257-285), and its extra bits and their count. */
    std::array<juce::uint16, 259> lengthSymbol{};
    std::array<juce::uint8, 259> lengthExtra{};
    std::array<juce::uint8, 259> lengthExtraBits{};

    FixedCodes()
    {
        for (int symbol = 0; symbol < 288; ++symbol)
        {
            const auto [code, length] = symbol < 144   ? std::pair (0x30 + symbol, 8)
                                        : symbol < 256 ? std::pair (0x190 + symbol - 144, 9)
                                        : symbol < 280 ? std::pair (symbol - 256, 7)
                                                       : std::pair (0xc0 + symbol - 280, 8);
            literal[static_cast<size_t> (symbol)] = static_cast<juce::uint16> (reversed (code, length));
            literalLength[static_cast<size_t> (symbol)] = static_cast<juce::uint8> (length);
        }

        for (int code = 0; code < 30; ++code)
            distance[static_cast<size_t> (code)] = static_cast<juce::uint8> (reversed (code, 5));

        static constexpr int lengthBase[29] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                               15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                               67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int lengthBits[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

        for (int code = 0; code < 29; ++code)
        {
            const auto end = code < 28 ? lengthBase[code] + (1 << lengthBits[code]) : 259;

            for (int length = lengthBase[code]; length < end; ++length)
            {
                lengthSymbol[static_cast<size_t> (length)] = static_cast<juce::uint16> (257 + code);
                lengthExtra[static_cast<size_t> (length)] =
                    static_cast<juce::uint8> (length - lengthBase[code]);
                lengthExtraBits[static_cast<size_t> (length)] = static_cast<juce::uint8> (lengthBits[code]);
            }
        }
    }

    static int reversed (int code, int length) noexcept
    {
        int result = 0;

        for (int i = 0; i < length; ++i, code >>= 1)
            result = (result << 1) | (code & 1);

        return result;
    }
};

const FixedCodes& fixedCodes()
{
    static const FixedCodes codes;
    return codes;
}

/** Bits into a buffer that has room for them, low bit first. */
class BitWriter final
{
public:
    explicit BitWriter (juce::uint8* destination) noexcept
        : out (destination)
    {
    }

    void put (juce::uint32 bits, int count) noexcept
    {
        pending |= static_cast<juce::uint64> (bits) << numPending;
        numPending += count;

        while (numPending >= 8)
        {
            *out++ = static_cast<juce::uint8> (pending);
            pending >>= 8;
            numPending -= 8;
        }
    }

    juce::uint8* finish() noexcept
    {
        if (numPending > 0)
            *out++ = static_cast<juce::uint8> (pending);

        return out;
    }

private:
    juce::uint8* out;
    juce::uint64 pending = 0;
    int numPending = 0;
};

constexpr int hashBits = 10;

inline juce::uint32 hashOf (const juce::uint8* p) noexcept
{
    const auto value = static_cast<juce::uint32> (p[0]) | (static_cast<juce::uint32> (p[1]) << 8) |
                       (static_cast<juce::uint32> (p[2]) << 16);
    return (value * 0x9e3779b1u) >> (32 - hashBits);
}

void putMatch (BitWriter& bits, const FixedCodes& codes, size_t length, size_t distance) noexcept
{
    const auto symbol = codes.lengthSymbol[length];
    bits.put (codes.literal[symbol], codes.literalLength[symbol]);
    bits.put (codes.lengthExtra[length], codes.lengthExtraBits[length]);

    // Distance codes 0-3 are 1-4; above, two codes per power of two.
    const auto x = static_cast<juce::uint32> (distance - 1);

    if (x < 4)
    {
        bits.put (codes.distance[x], 5);
        return;
    }

    const auto highBit = juce::findHighestSetBit (x);
    const auto code = 2 * highBit + static_cast<int> ((x >> (highBit - 1)) & 1);
    bits.put (codes.distance[static_cast<size_t> (code)], 5);
    bits.put (x & ((1u << (highBit - 1)) - 1), highBit - 1);
}
} // namespace

bool FixedCodeDeflater::suits (const void* data, size_t numBytes) noexcept
{
    if (numBytes > maxInputSize)
        return false;

    const auto* bytes = static_cast<const juce::uint8*> (data);

    for (size_t i = 0; i < numBytes; ++i)
        if (bytes[i] < '\t')
            return false;

    return true;
}

bool FixedCodeDeflater::compress (const void* data, size_t numBytes, juce::MemoryOutputStream& target)
{
    if (numBytes > maxInputSize)
        return false;

    const auto& codes = fixedCodes();
    const auto* in = static_cast<const juce::uint8*> (data);

    // A literal takes at most 9 bits and a match of 3 or more bytes at most 31.
    std::array<juce::uint8, maxInputSize * 2 + 8> stream;
    BitWriter bits (stream.data());
    bits.put (1, 1); // the final block
    bits.put (1, 2); // fixed codes

    // Where each hash of three bytes was last seen, plus one (0: not yet).
    std::array<juce::uint16, 1u << hashBits> lastSeen{};
    const auto remember = [&] (size_t position)
    {
        auto& seen = lastSeen[hashOf (in + position)];
        const auto previous = static_cast<size_t> (seen);
        seen = static_cast<juce::uint16> (position + 1);
        return previous;
    };

    for (size_t i = 0; i < numBytes;)
    {
        size_t length = 0, distance = 0;

        if (i + 3 <= numBytes)
        {
            if (const auto seen = remember (i); seen > 0)
            {
                const auto candidate = seen - 1;
                const auto maxLength = std::min<size_t> (258, numBytes - i);

                while (length < maxLength && in[candidate + length] == in[i + length])
                    ++length;

                distance = i - candidate;
            }
        }

        if (length < 3)
        {
            bits.put (codes.literal[in[i]], codes.literalLength[in[i]]);
            ++i;
            continue;
        }

        putMatch (bits, codes, length, distance);

        for (const auto end = i + length; ++i < end;)
            if (i + 3 <= numBytes)
                remember (i);
    }

    bits.put (codes.literal[256], codes.literalLength[256]);
    const auto size = static_cast<size_t> (bits.finish() - stream.data());

    // What does not shrink is stored: one final stored block.
    if (size > numBytes + 5)
    {
        const auto n = static_cast<juce::uint16> (numBytes);
        const auto notN = static_cast<juce::uint16> (~n);
        const juce::uint8 header[] = {1, static_cast<juce::uint8> (n), static_cast<juce::uint8> (n >> 8),
                                      static_cast<juce::uint8> (notN), static_cast<juce::uint8> (notN >> 8)};
        return target.write (header, sizeof (header)) && (numBytes == 0 || target.write (in, numBytes));
    }

    return target.write (stream.data(), size);
}
} // namespace file
