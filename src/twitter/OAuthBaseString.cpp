#include "twitter/OAuthBaseString.h"

#include "twitter/EncodedOAuthPairs.h"
#include "twitter/OAuthParameters.h"

#include <algorithm>
#include <cctype>

namespace twitter
{
namespace
{
std::string_view methodName (HttpMethod method)
{
    switch (method)
    {
    case HttpMethod::get:
        return "GET";
    case HttpMethod::post:
        return "POST";
    case HttpMethod::del:
        return "DELETE";
    }

    return "GET";
}

std::string_view withoutQueryOrFragment (std::string_view url)
{
    return url.substr (0, std::min (url.find_first_of ("?#"), url.size()));
}

// Scheme and host are short: these fit in a string's own room.
std::string toLower (std::string_view text)
{
    std::string lower (text);
    std::transform (lower.begin(), lower.end(), lower.begin(),
                    [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
    return lower;
}

// The base string URI, percent-encoded: scheme and authority in lower case,
// the scheme's default port left out, the path as it stands ("/" for none).
void appendEncodedUri (std::string& out, std::string_view url)
{
    url = withoutQueryOrFragment (url);
    const auto schemeEnd = url.find ("://");

    if (schemeEnd == std::string_view::npos)
    {
        OAuthParameters::appendPercentEncoded (out, url);
        return;
    }

    const auto scheme = toLower (url.substr (0, schemeEnd));
    const auto authorityStart = schemeEnd + 3;
    const auto pathStart = std::min (url.find ('/', authorityStart), url.size());
    auto authority = toLower (url.substr (authorityStart, pathStart - authorityStart));
    const std::string_view defaultPort = scheme == "https" ? ":443" : (scheme == "http" ? ":80" : "");

    if (! defaultPort.empty() && authority.size() > defaultPort.size() &&
        authority.compare (authority.size() - defaultPort.size(), defaultPort.size(), defaultPort) == 0)
        authority.resize (authority.size() - defaultPort.size());

    const auto path = url.substr (pathStart);
    OAuthParameters::appendPercentEncoded (out, scheme);
    OAuthParameters::appendPercentEncoded (out, "://");
    OAuthParameters::appendPercentEncoded (out, authority);
    OAuthParameters::appendPercentEncoded (out, path.empty() ? std::string_view ("/") : path);
}
} // namespace

std::string_view OAuthBaseString::getQuery (std::string_view url)
{
    const auto mark = url.find ('?');

    if (mark == std::string_view::npos)
        return {};

    const auto query = url.substr (mark + 1);
    return query.substr (0, std::min (query.find ('#'), query.size()));
}

void OAuthBaseString::append (std::string& out, HttpMethod method, std::string_view url,
                              const EncodedOAuthPairs& sortedPairs)
{
    out += methodName (method);
    out += '&';
    appendEncodedUri (out, url);
    out += '&';
    sortedPairs.appendNormalized (out, true);
}
} // namespace twitter
