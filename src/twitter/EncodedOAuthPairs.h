#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace twitter
{
/** The parameters of one OAuth signature in the form the normalization
    compares them: every name and value percent-encoded once, all of them in
    one text buffer, with the order that sort() gives kept as indices.

    clear() keeps the buffers' room, so that a signer that keeps one of these
    signs request after request without allocating.
*/
class EncodedOAuthPairs final
{
public:
    EncodedOAuthPairs() = default;

    /** Forgets every pair, keeping the room. */
    void clear() noexcept;

    /** Adds one pair given decoded (raw bytes); it is encoded here. */
    void add (std::string_view name, std::string_view value);

    /** Adds one pair already encoded as percentEncode() encodes: names that
        are nothing but unreserved characters, or values encoded beforehand. */
    void addEncoded (std::string_view encodedName, std::string_view encodedValue);

    /** Adds the pairs of an encoded query or form body ("a=1&b=2"), each
        normalized exactly as decoding it (with plusIsSpace a "+" is a space)
        and encoding it again would. A piece without "=" is a name with an
        empty value; empty pieces are skipped. */
    void addEncodedPairs (std::string_view encoded, bool plusIsSpace);

    size_t size() const noexcept { return pairs.size(); }

    /** The encoded name and value of the index-th pair added. */
    std::string_view getName (size_t index) const noexcept;
    std::string_view getValue (size_t index) const noexcept;

    /** Orders the pairs by encoded name, then encoded value, for appendNormalized(). */
    void sort();

    /** The index of the pair at a position in the order sort() gave (as added
        when a pair came after the last sort()). */
    size_t getSortedIndex (size_t position) const noexcept
    {
        return order.empty() ? position : order[position];
    }

    /** Appends the normalized parameter string: the pairs in the order of
        getSortedIndex(), joined as name=value with "&". With encodeAgain it is
        appended percent-encoded once more, as a signature base string carries it. */
    void appendNormalized (std::string& out, bool encodeAgain) const;

private:
    struct Pair final
    {
        uint32_t nameStart, nameLength, valueStart, valueLength;
    };

    void pushPair (size_t nameStart, size_t valueStart, size_t valueEnd);

    std::string text;
    std::vector<Pair> pairs;
    std::vector<uint32_t> order;
};
} // namespace twitter
