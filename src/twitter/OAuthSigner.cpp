#include "twitter/OAuthSigner.h"

#include "twitter/HmacSha1.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <ctime>

namespace twitter
{
namespace
{
const char* methodName (HttpMethod method)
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

std::string toLower (std::string_view text)
{
    std::string lower (text);
    std::transform (lower.begin(), lower.end(), lower.begin(),
                    [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
    return lower;
}

// The base string URI: scheme and authority in lower case, the scheme's
// default port left out, the path as it stands.
std::string baseStringUri (std::string_view url)
{
    url = withoutQueryOrFragment (url);
    const auto schemeEnd = url.find ("://");

    if (schemeEnd == std::string_view::npos)
        return std::string (url);

    const auto scheme = toLower (url.substr (0, schemeEnd));
    const auto authorityStart = schemeEnd + 3;
    const auto pathStart = std::min (url.find ('/', authorityStart), url.size());
    auto authority = toLower (url.substr (authorityStart, pathStart - authorityStart));
    const std::string defaultPort = scheme == "https" ? ":443" : (scheme == "http" ? ":80" : "");

    if (! defaultPort.empty() && authority.size() > defaultPort.size() &&
        authority.compare (authority.size() - defaultPort.size(), defaultPort.size(), defaultPort) == 0)
        authority.resize (authority.size() - defaultPort.size());

    const auto path = url.substr (pathStart);
    return scheme + "://" + authority + (path.empty() ? std::string ("/") : std::string (path));
}

std::string base64 (const unsigned char* bytes, size_t size)
{
    std::string encoded (4 * ((size + 2) / 3), '\0');
    const auto written =
        EVP_EncodeBlock (reinterpret_cast<unsigned char*> (encoded.data()), bytes, static_cast<int> (size));
    encoded.resize (static_cast<size_t> (std::max (written, 0)));
    return encoded;
}
} // namespace

std::string_view OAuthSigner::getQuery (std::string_view url)
{
    const auto mark = url.find ('?');

    if (mark == std::string_view::npos)
        return {};

    const auto query = url.substr (mark + 1);
    return query.substr (0, std::min (query.find ('#'), query.size()));
}

std::string OAuthSigner::makeBaseString (HttpMethod method, std::string_view url,
                                         const OAuthParameters& parameters)
{
    const std::string_view name = methodName (method);
    const auto uri = baseStringUri (url);
    const auto normalized = parameters.toNormalizedString();

    std::string base;
    base.reserve (name.size() + 2 + 3 * (uri.size() + normalized.size()));
    base += name;
    base += '&';
    OAuthParameters::appendPercentEncoded (base, uri);
    base += '&';
    OAuthParameters::appendPercentEncoded (base, normalized);
    return base;
}

std::string OAuthSigner::makeSignature (std::string_view baseString, std::string_view consumerSecret,
                                        std::string_view tokenSecret)
{
    auto key = OAuthParameters::percentEncode (consumerSecret);
    key += '&';
    OAuthParameters::appendPercentEncoded (key, tokenSecret);

    unsigned char digest[EVP_MAX_MD_SIZE];
    size_t digestSize = 0;

    if (! HmacSha1::compute (key, baseString, digest, sizeof (digest), digestSize))
        return {};

    return base64 (digest, digestSize);
}

std::string OAuthSigner::generateNonce()
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    unsigned char bytes[32];

    if (RAND_bytes (bytes, sizeof (bytes)) != 1)
        return {};

    std::string nonceText;

    for (const auto byte : bytes)
    {
        nonceText += hexDigits[byte >> 4];
        nonceText += hexDigits[byte & 0x0f];
    }

    return nonceText;
}

OAuthParameters OAuthSigner::makeOAuthParameters (const Extras& extras, const std::string& nonceToUse,
                                                  const std::string& timestampToUse) const
{
    OAuthParameters parameters;

    if (! extras.callback.empty())
        parameters.add ("oauth_callback", extras.callback);

    parameters.add ("oauth_consumer_key", consumerKey);
    parameters.add ("oauth_nonce", nonceToUse);
    parameters.add ("oauth_signature_method", "HMAC-SHA1");
    parameters.add ("oauth_timestamp", timestampToUse);

    if (! tokenKey.empty())
        parameters.add ("oauth_token", tokenKey);

    if (extras.withVerifier && ! verifier.empty())
        parameters.add ("oauth_verifier", verifier);

    parameters.add ("oauth_version", "1.0");
    return parameters;
}

std::string OAuthSigner::createAuthorizationHeader (const HttpRequest& request, const Extras& extras,
                                                    const std::string& nonceToUse,
                                                    const std::string& timestampToUse) const
{
    auto header = makeOAuthParameters (extras, nonceToUse, timestampToUse);
    auto signedParameters = header;
    signedParameters.addEncodedPairs (getQuery (request.url), true);

    // Only a form body is made of parameters; a JSON body is not signed.
    if (request.bodyKind == HttpBodyKind::form)
        signedParameters.addEncodedPairs (request.body, true);

    header.add ("oauth_signature",
                makeSignature (makeBaseString (request.method, request.url, signedParameters), consumerSecret,
                               tokenSecret));
    return "OAuth " + header.toHeaderFields();
}

bool OAuthSigner::sign (HttpRequest& request, const Extras& extras)
{
    auto freshNonce = generateNonce();

    if (freshNonce.empty())
        return false;

    nonce = std::move (freshNonce);
    timestamp = std::to_string (static_cast<long long> (std::time (nullptr)));
    request.authorization = createAuthorizationHeader (request, extras, nonce, timestamp);
    return true;
}
} // namespace twitter
