#include "twitter/EncodedOAuthPairs.h"

#include "twitter/OAuthParameters.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace twitter
{
namespace
{
[[maybe_unused]] bool isEncoded (std::string_view text)
{
    return OAuthParameters::percentEncode (OAuthParameters::percentDecode (text, false)) == text;
}

char* writeAsItIs (char* out, std::string_view text)
{
    std::memcpy (out, text.data(), text.size());
    return out + text.size();
}

// The text holds nothing but unreserved characters and escapes, whose digits
// are unreserved too: encoding it again only turns each "%" into "%25".
char* writeEncodedAgain (char* out, std::string_view encoded)
{
    for (auto percent = encoded.find ('%'); percent != std::string_view::npos; percent = encoded.find ('%'))
    {
        out = writeAsItIs (out, encoded.substr (0, percent));
        out = writeAsItIs (out, "%25");
        encoded.remove_prefix (percent + 1);
    }

    return writeAsItIs (out, encoded);
}
} // namespace

void EncodedOAuthPairs::clear() noexcept
{
    text.clear();
    pairs.clear();
    order.clear();
}

// Every pair's value follows its name in the text.
void EncodedOAuthPairs::pushPair (size_t nameStart, size_t valueStart, size_t valueEnd)
{
    pairs.push_back ({static_cast<uint32_t> (nameStart), static_cast<uint32_t> (valueStart - nameStart),
                      static_cast<uint32_t> (valueStart), static_cast<uint32_t> (valueEnd - valueStart)});
    order.clear();
}

void EncodedOAuthPairs::addEncoded (std::string_view encodedName, std::string_view encodedValue)
{
    jassert (isEncoded (encodedName) && isEncoded (encodedValue));
    const auto nameStart = text.size();
    text += encodedName;
    const auto valueStart = text.size();
    text += encodedValue;
    pushPair (nameStart, valueStart, text.size());
}

void EncodedOAuthPairs::add (std::string_view name, std::string_view value)
{
    // Room for the worst case, given back at the end.
    const auto nameStart = text.size();
    text.resize (nameStart + OAuthParameters::maximumEncodedSize (name) +
                 OAuthParameters::maximumEncodedSize (value));
    auto* const base = text.data();
    auto* written = OAuthParameters::writePercentEncoded (base + nameStart, name);
    const auto valueStart = static_cast<size_t> (written - base);
    written = OAuthParameters::writePercentEncoded (written, value);
    text.resize (static_cast<size_t> (written - base));
    pushPair (nameStart, valueStart, text.size());
}

void EncodedOAuthPairs::addEncodedPairs (std::string_view encoded, bool plusIsSpace)
{
    // Room for every piece at once, given back at the end.
    const auto start = text.size();
    text.resize (start + OAuthParameters::maximumEncodedSize (encoded));
    auto* const base = text.data();
    auto* written = base + start;

    OAuthParameters::forEachEncodedPair (
        encoded,
        [this, base, &written, plusIsSpace] (std::string_view name, std::string_view value)
        {
            const auto nameStart = static_cast<size_t> (written - base);
            written = OAuthParameters::writeReencoded (written, name, plusIsSpace);
            const auto valueStart = static_cast<size_t> (written - base);
            written = OAuthParameters::writeReencoded (written, value, plusIsSpace);
            pushPair (nameStart, valueStart, static_cast<size_t> (written - base));
        });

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
    const auto writePiece = encodeAgain ? writeEncodedAgain : writeAsItIs;

    // Room for the worst case (every character a "%"), given back at the end.
    const auto start = out.size();
    out.resize (start + 3 * text.size() + 2 * 3 * pairs.size());
    auto* const base = out.data();
    auto* written = base + start;

    for (size_t i = 0; i < pairs.size(); ++i)
    {
        const auto index = getSortedIndex (i);

        if (i > 0)
            written = writeAsItIs (written, ampersand);

        written = writePiece (written, getName (index));
        written = writeAsItIs (written, equals);
        written = writePiece (written, getValue (index));
    }

    out.resize (static_cast<size_t> (written - base));
}
} // namespace twitter
