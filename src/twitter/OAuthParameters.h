#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace twitter
{
class EncodedOAuthPairs;

/** The parameters that take part in an OAuth 1.0a signature, and the
    percent-encoding that OAuth prescribes for them.

    Names and values are held decoded (raw UTF-8 bytes). A name may appear more
    than once: every pair is signed, as the protocol's normalization asks.
*/
class OAuthParameters final
{
public:
    OAuthParameters() = default;

    /** Encodes every byte but ASCII letters, digits and "-._~" as "%XX" with
        upper-case hexadecimal digits; a space becomes "%20", never "+". */
    static std::string percentEncode (std::string_view text);

    /** percentEncode(), appended to out. */
    static void appendPercentEncoded (std::string& out, std::string_view text);

    /** percentEncode(), written at out, which has room for
        maximumEncodedSize (text) bytes; returns the end of what was written. */
    static char* writePercentEncoded (char* out, std::string_view text);

    /** Writes percentEncode (percentDecode (encoded, plusIsSpace)) at out
        without the decoded copy: the form in which OAuth compares a query's or
        a form body's names and values. out has room for
        maximumEncodedSize (encoded) bytes; returns the end of what was written. */
    static char* writeReencoded (char* out, std::string_view encoded, bool plusIsSpace);

    /** The room the two above need: encoding at most triples a text, and
        decoding never lengthens it. */
    static size_t maximumEncodedSize (std::string_view text) noexcept { return 3 * text.size(); }

    /** Undoes percent-encoding; with plusIsSpace (form bodies) a "+" is a space.
        A "%" not followed by two hexadecimal digits stays as it is. */
    static std::string percentDecode (std::string_view text, bool plusIsSpace);

    /** Adds one pair, name and value not encoded. */
    void add (std::string name, std::string value);

    /** Adds the pairs of an encoded query or form body ("a=1&b=2"). A piece
        without "=" is a name with an empty value; empty pieces are skipped. */
    void addEncodedPairs (std::string_view encoded, bool plusIsSpace);

    /** Calls visit (name, value) for each pair of an encoded query or form
        body, both still encoded, as addEncodedPairs() reads them. */
    template <typename Visitor>
    static void forEachEncodedPair (std::string_view encoded, Visitor&& visit)
    {
        while (! encoded.empty())
        {
            const auto end = std::min (encoded.find ('&'), encoded.size());
            const auto piece = encoded.substr (0, end);
            encoded.remove_prefix (std::min (end + 1, encoded.size()));

            if (piece.empty())
                continue;

            const auto equals = std::min (piece.find ('='), piece.size());
            visit (piece.substr (0, equals),
                   equals < piece.size() ? piece.substr (equals + 1) : std::string_view());
        }
    }

    /** The normalized parameter string: each name and value encoded, the
        pairs sorted by encoded name, then encoded value, joined as
        name=value with "&". */
    std::string toNormalizedString() const;

    /** The pairs as the Authorization header carries them, in the same
        order: name="value" joined with ",". */
    std::string toHeaderFields() const;

    using Pair = std::pair<std::string, std::string>;

    /** The pairs, decoded, in the order they were added. */
    const std::vector<Pair>& getPairs() const noexcept { return pairs; }

    /** The pairs, each name and value encoded, sorted as the normalized string orders them. */
    EncodedOAuthPairs toSortedEncodedPairs() const;

private:
    std::vector<Pair> pairs;
};
} // namespace twitter
