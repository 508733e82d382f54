#include "twitter/OAuthParameters.h"

#include "twitter/EncodedOAuthPairs.h"

#include <algorithm>
#include <array>

namespace twitter
{
namespace
{
// The bytes that stand for themselves in OAuth's percent-encoding: ASCII
// letters, digits and "-._~".
constexpr std::array<bool, 256> makeUnreservedTable()
{
    std::array<bool, 256> table{};

    for (int c = 0; c < 256; ++c)
        table[static_cast<size_t> (c)] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                         (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';

    return table;
}

constexpr auto unreserved = makeUnreservedTable();

bool isUnreserved (char c) noexcept
{
    return unreserved[static_cast<unsigned char> (c)];
}

int hexValue (char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The byte that encoded text holds at index i, which moves on past an escape
// it reads: "%" and two hexadecimal digits, or with plusIsSpace "+" for a space.
char decodeByteAt (std::string_view encoded, size_t& i, bool plusIsSpace)
{
    const char c = encoded[i];

    if (c == '%' && i + 2 < encoded.size() && hexValue (encoded[i + 1]) >= 0 &&
        hexValue (encoded[i + 2]) >= 0)
    {
        i += 2;
        return static_cast<char> (hexValue (encoded[i - 1]) * 16 + hexValue (encoded[i]));
    }

    return (plusIsSpace && c == '+') ? ' ' : c;
}

char* writeEncoded (char* written, char c)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";

    if (isUnreserved (c))
    {
        *written++ = c;
        return written;
    }

    const auto byte = static_cast<unsigned char> (c);
    *written++ = '%';
    *written++ = hexDigits[byte >> 4];
    *written++ = hexDigits[byte & 0x0f];
    return written;
}
} // namespace

void OAuthParameters::appendPercentEncoded (std::string& out, std::string_view text)
{
    // Counted first and written through a pointer: appending a character at a
    // time took a third of the time of signing a request.
    const auto numKept = static_cast<size_t> (std::count_if (text.begin(), text.end(), isUnreserved));
    const auto start = out.size();
    out.resize (start + numKept + 3 * (text.size() - numKept));
    auto* written = out.data() + start;

    for (const char c : text)
        written = writeEncoded (written, c);
}

char* OAuthParameters::writePercentEncoded (char* out, std::string_view text)
{
    for (const char c : text)
        out = writeEncoded (out, c);

    return out;
}

char* OAuthParameters::writeReencoded (char* out, std::string_view encoded, bool plusIsSpace)
{
    for (size_t i = 0; i < encoded.size(); ++i)
        out = writeEncoded (out, decodeByteAt (encoded, i, plusIsSpace));

    return out;
}

std::string OAuthParameters::percentEncode (std::string_view text)
{
    std::string encoded;
    appendPercentEncoded (encoded, text);
    return encoded;
}

std::string OAuthParameters::percentDecode (std::string_view text, bool plusIsSpace)
{
    std::string decoded (text.size(), '\0');
    auto* written = decoded.data();

    for (size_t i = 0; i < text.size(); ++i)
        *written++ = decodeByteAt (text, i, plusIsSpace);

    decoded.resize (static_cast<size_t> (written - decoded.data()));
    return decoded;
}

void OAuthParameters::add (std::string name, std::string value)
{
    pairs.emplace_back (std::move (name), std::move (value));
}

void OAuthParameters::addEncodedPairs (std::string_view encoded, bool plusIsSpace)
{
    forEachEncodedPair (encoded,
                        [this, plusIsSpace] (std::string_view name, std::string_view value)
                        { add (percentDecode (name, plusIsSpace), percentDecode (value, plusIsSpace)); });
}

EncodedOAuthPairs OAuthParameters::toSortedEncodedPairs() const
{
    EncodedOAuthPairs encoded;

    for (const auto& [name, value] : pairs)
        encoded.add (name, value);

    encoded.sort();
    return encoded;
}

std::string OAuthParameters::toNormalizedString() const
{
    std::string normalized;
    toSortedEncodedPairs().appendNormalized (normalized, false);
    return normalized;
}

std::string OAuthParameters::toHeaderFields() const
{
    const auto encoded = toSortedEncodedPairs();
    std::string fields;

    for (size_t i = 0; i < encoded.size(); ++i)
    {
        if (i > 0)
            fields += ',';

        const auto index = encoded.getSortedIndex (i);
        fields += encoded.getName (index);
        fields += "=\"";
        fields += encoded.getValue (index);
        fields += '"';
    }

    return fields;
}
} // namespace twitter
