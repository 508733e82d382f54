#include "twitter/EncodedOAuthPairs.h"

#include "twitter/OAuthParameters.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <numeric>

namespace twitter
{
namespace
{
[[maybe_unused]] bool isEncoded (std::string_view text)
{
    return OAuthParameters::percentEncode (OAuthParameters::percentDecode (text, false)) == text;
}
} // namespace

void EncodedOAuthPairs::clear() noexcept
{
    text.clear();
    pairs.clear();
    order.clear();
}

uint32_t EncodedOAuthPairs::appendEncoded (std::string_view raw)
{
    const auto start = textSize();
    OAuthParameters::appendPercentEncoded (text, raw);
    return textSize() - start;
}

void EncodedOAuthPairs::addEncoded (std::string_view encodedName, std::string_view encodedValue)
{
    jassert (isEncoded (encodedName) && isEncoded (encodedValue));
    Pair pair{};
    pair.nameStart = textSize();
    pair.nameLength = static_cast<uint32_t> (encodedName.size());
    text += encodedName;
    pair.valueStart = textSize();
    pair.valueLength = static_cast<uint32_t> (encodedValue.size());
    text += encodedValue;
    pairs.push_back (pair);
    order.clear();
}

void EncodedOAuthPairs::add (std::string_view name, std::string_view value)
{
    Pair pair{};
    pair.nameStart = textSize();
    pair.nameLength = appendEncoded (name);
    pair.valueStart = textSize();
    pair.valueLength = appendEncoded (value);
    pairs.push_back (pair);
    order.clear();
}

void EncodedOAuthPairs::addEncodedPairs (std::string_view encoded, bool plusIsSpace)
{
    // Room for every piece at once, given back at the end.
    const auto start = text.size();
    text.resize (start + OAuthParameters::maximumReencodedSize (encoded));
    auto* const base = text.data();
    auto* written = base + start;

    while (! encoded.empty())
    {
        const auto end = std::min (encoded.find ('&'), encoded.size());
        const auto piece = encoded.substr (0, end);
        encoded.remove_prefix (std::min (end + 1, encoded.size()));

        if (piece.empty())
            continue;

        const auto equals = std::min (piece.find ('='), piece.size());
        const auto value = equals < piece.size() ? piece.substr (equals + 1) : std::string_view();
        Pair pair{};
        pair.nameStart = static_cast<uint32_t> (written - base);
        written = OAuthParameters::writeReencoded (written, piece.substr (0, equals), plusIsSpace);
        pair.nameLength = static_cast<uint32_t> (written - base) - pair.nameStart;
        pair.valueStart = static_cast<uint32_t> (written - base);
        written = OAuthParameters::writeReencoded (written, value, plusIsSpace);
        pair.valueLength = static_cast<uint32_t> (written - base) - pair.valueStart;
        pairs.push_back (pair);
        order.clear();
    }

    text.resize (static_cast<size_t> (written - base));
}

std::string_view EncodedOAuthPairs::getName (size_t index) const noexcept
{
    return std::string_view (text).substr (pairs[index].nameStart, pairs[index].nameLength);
}

std::string_view EncodedOAuthPairs::getValue (size_t index) const noexcept
{
    return std::string_view (text).substr (pairs[index].valueStart, pairs[index].valueLength);
}

void EncodedOAuthPairs::sort()
{
    order.resize (pairs.size());
    std::iota (order.begin(), order.end(), 0u);

    // Pairs that compare equal are the same text, so their order cannot show.
    std::sort (order.begin(), order.end(),
               [this] (uint32_t a, uint32_t b)
               {
                   const auto nameOrder = getName (a).compare (getName (b));
                   return nameOrder != 0 ? nameOrder < 0 : getValue (a) < getValue (b);
               });
}

void EncodedOAuthPairs::appendNormalized (std::string& out, bool encodeAgain) const
{
    // Encoded once more, "=" and "&" become "%3D" and "%26".
    const std::string_view equals = encodeAgain ? "%3D" : "=";
    const std::string_view ampersand = encodeAgain ? "%26" : "&";
    const auto appendPiece = encodeAgain ? appendEncodedAgain : appendAsItIs;

    for (size_t i = 0; i < pairs.size(); ++i)
    {
        const auto index = getSortedIndex (i);

        if (i > 0)
            out += ampersand;

        appendPiece (out, getName (index));
        out += equals;
        appendPiece (out, getValue (index));
    }
}

void EncodedOAuthPairs::appendAsItIs (std::string& out, std::string_view encoded)
{
    out += encoded;
}

// The text holds nothing but unreserved characters and escapes, whose digits
// are unreserved too: encoding it again only turns each "%" into "%25".
void EncodedOAuthPairs::appendEncodedAgain (std::string& out, std::string_view encoded)
{
    for (auto percent = encoded.find ('%'); percent != std::string_view::npos; percent = encoded.find ('%'))
    {
        out += encoded.substr (0, percent);
        out += "%25";
        encoded.remove_prefix (percent + 1);
    }

    out += encoded;
}
} // namespace twitter
