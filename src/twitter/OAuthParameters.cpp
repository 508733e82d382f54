#include "twitter/OAuthParameters.h"

#include <algorithm>

namespace twitter
{
namespace
{
bool isUnreserved (unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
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

std::string OAuthParameters::percentEncode (std::string_view text)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";

    // Written through a pointer into room for the longest result: appending
    // a character at a time took a third of the time of signing a request.
    std::string encoded (text.size() * 3, '\0');
    auto* out = encoded.data();

    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char> (c);

        if (isUnreserved (byte))
        {
            *out++ = c;
        }
        else
        {
            *out++ = '%';
            *out++ = hexDigits[byte >> 4];
            *out++ = hexDigits[byte & 0x0f];
        }
    }

    encoded.resize (static_cast<size_t> (out - encoded.data()));
    return encoded;
}

std::string OAuthParameters::percentDecode (std::string_view text, bool plusIsSpace)
{
    std::string decoded;
    decoded.reserve (text.size());

    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];

        if (c == '%' && i + 2 < text.size() && hexValue (text[i + 1]) >= 0 && hexValue (text[i + 2]) >= 0)
        {
            decoded += static_cast<char> (hexValue (text[i + 1]) * 16 + hexValue (text[i + 2]));
            i += 2;
        }
        else
        {
            decoded += (plusIsSpace && c == '+') ? ' ' : c;
        }
    }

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
    std::string joined;

    for (const auto& [name, value] : sortedEncodedPairs())
    {
        if (! joined.empty())
            joined += separator;

        joined += quoteValues ? name + "=\"" + value + "\"" : name + "=" + value;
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
