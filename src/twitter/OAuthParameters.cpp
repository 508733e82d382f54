#include "twitter/OAuthParameters.h"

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
} // namespace

void OAuthParameters::appendPercentEncoded (std::string& out, std::string_view text)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";

    // Counted first and written through a pointer: appending a character at a
    // time took a third of the time of signing a request.
    const auto numKept = static_cast<size_t> (std::count_if (text.begin(), text.end(), isUnreserved));
    const auto start = out.size();
    out.resize (start + numKept + 3 * (text.size() - numKept));
    auto* written = out.data() + start;

    for (const char c : text)
    {
        if (isUnreserved (c))
        {
            *written++ = c;
        }
        else
        {
            const auto byte = static_cast<unsigned char> (c);
            *written++ = '%';
            *written++ = hexDigits[byte >> 4];
            *written++ = hexDigits[byte & 0x0f];
        }
    }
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
    {
        const char c = text[i];

        if (c == '%' && i + 2 < text.size() && hexValue (text[i + 1]) >= 0 && hexValue (text[i + 2]) >= 0)
        {
            *written++ = static_cast<char> (hexValue (text[i + 1]) * 16 + hexValue (text[i + 2]));
            i += 2;
        }
        else
        {
            *written++ = (plusIsSpace && c == '+') ? ' ' : c;
        }
    }

    decoded.resize (static_cast<size_t> (written - decoded.data()));
    return decoded;
}

void OAuthParameters::add (std::string name, std::string value)
{
    pairs.emplace_back (std::move (name), std::move (value));
}

void OAuthParameters::addEncodedPairs (std::string_view encoded, bool plusIsSpace)
{
    while (! encoded.empty())
    {
        const auto end = std::min (encoded.find ('&'), encoded.size());
        const auto piece = encoded.substr (0, end);
        encoded.remove_prefix (std::min (end + 1, encoded.size()));

        if (piece.empty())
            continue;

        const auto equals = std::min (piece.find ('='), piece.size());
        const auto value = equals < piece.size() ? piece.substr (equals + 1) : std::string_view();
        add (percentDecode (piece.substr (0, equals), plusIsSpace), percentDecode (value, plusIsSpace));
    }
}

std::vector<OAuthParameters::Pair> OAuthParameters::sortedEncodedPairs() const
{
    std::vector<Pair> encoded;
    encoded.reserve (pairs.size());

    for (const auto& [name, value] : pairs)
        encoded.emplace_back (percentEncode (name), percentEncode (value));

    std::sort (encoded.begin(), encoded.end());
    return encoded;
}

std::string OAuthParameters::join (char separator, bool quoteValues) const
{
    const auto sorted = sortedEncodedPairs();
    size_t length = 0;

    for (const auto& [name, value] : sorted)
        length += name.size() + value.size() + 4;

    std::string joined;
    joined.reserve (length);

    for (const auto& [name, value] : sorted)
    {
        if (! joined.empty())
            joined += separator;

        joined += name;
        joined += '=';

        if (quoteValues)
            joined += '"';

        joined += value;

        if (quoteValues)
            joined += '"';
    }

    return joined;
}

std::string OAuthParameters::toNormalizedString() const
{
    return join ('&', false);
}

std::string OAuthParameters::toHeaderFields() const
{
    return join (',', true);
}
} // namespace twitter
