#include "twitter/OAuthSigner.h"

#include "twitter/OAuthBaseString.h"

#include <juce_core/juce_core.h>

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>

namespace twitter
{
namespace
{
constexpr std::string_view headerStart = "OAuth ";

// Base64 of a digest: 28 characters and the terminating zero the library writes.
using Base64Digest = std::array<char, 4 * ((HmacSha1::digestSize + 2) / 3) + 1>;

std::string_view toBase64 (const unsigned char* bytes, size_t size, Base64Digest& encoded)
{
    const auto written = EVP_EncodeBlock (reinterpret_cast<unsigned char*> (encoded.data()), bytes,
                                          static_cast<int> (std::min (size, HmacSha1::digestSize)));
    return {encoded.data(), static_cast<size_t> (std::max (written, 0))};
}

std::string makeKey (std::string_view consumerSecret, std::string_view tokenSecret)
{
    auto key = OAuthParameters::percentEncode (consumerSecret);
    key += '&';
    OAuthParameters::appendPercentEncoded (key, tokenSecret);
    return key;
}
} // namespace

// The connection sets its keys again before every task: only a new key is
// encoded again, and only a new secret costs a new MAC.
void OAuthSigner::setConsumerKey (std::string key)
{
    if (key != consumerKey)
        encodedConsumerKey = OAuthParameters::percentEncode (key);

    consumerKey = std::move (key);
}

void OAuthSigner::setTokenKey (std::string key)
{
    if (key != tokenKey)
        encodedTokenKey = OAuthParameters::percentEncode (key);

    tokenKey = std::move (key);
}

void OAuthSigner::setConsumerSecret (std::string secret)
{
    if (secret != consumerSecret)
        mac.reset();

    consumerSecret = std::move (secret);
}

void OAuthSigner::setTokenSecret (std::string secret)
{
    if (secret != tokenSecret)
        mac.reset();

    tokenSecret = std::move (secret);
}

HmacSha1& OAuthSigner::getMac()
{
    if (! mac.has_value())
        mac.emplace (makeKey (consumerSecret, tokenSecret));

    return *mac;
}

std::string_view OAuthSigner::getQuery (std::string_view url)
{
    return OAuthBaseString::getQuery (url);
}

std::string OAuthSigner::makeBaseString (HttpMethod method, std::string_view url,
                                         const OAuthParameters& parameters)
{
    std::string base;
    OAuthBaseString::append (base, method, url, parameters.toSortedEncodedPairs());
    return base;
}

std::string OAuthSigner::makeSignature (std::string_view baseString, std::string_view consumerSecret,
                                        std::string_view tokenSecret)
{
    unsigned char digest[HmacSha1::digestSize];
    size_t digestSize = 0;

    if (! HmacSha1::compute (makeKey (consumerSecret, tokenSecret), baseString, digest, sizeof (digest),
                             digestSize))
        return {};

    Base64Digest encoded;
    return std::string (toBase64 (digest, digestSize, encoded));
}

std::string OAuthSigner::generateNonce()
{
    return OAuthNonceSource::generateOne();
}

// Added in the order of their names, which the header keeps. The names and
// the fixed values need no encoding; the keys are encoded when they are set.
void OAuthSigner::addOAuthPairs (const Extras& extras, std::string_view nonceToUse,
                                 std::string_view timestampToUse)
{
    if (! extras.callback.empty())
        pairs.add ("oauth_callback", extras.callback);

    pairs.addEncoded ("oauth_consumer_key", encodedConsumerKey);
    pairs.add ("oauth_nonce", nonceToUse);
    pairs.addEncoded ("oauth_signature_method", "HMAC-SHA1");
    pairs.add ("oauth_timestamp", timestampToUse);

    if (! tokenKey.empty())
        pairs.addEncoded ("oauth_token", encodedTokenKey);

    if (extras.withVerifier && ! verifier.empty())
        pairs.add ("oauth_verifier", verifier);

    pairs.addEncoded ("oauth_version", "1.0");
}

// Signs the base string and adds the signature as the last pair (empty when
// the crypto library failed).
void OAuthSigner::addSignature()
{
    unsigned char digest[HmacSha1::digestSize];
    size_t digestSize = 0;

    if (! getMac().compute (baseString, digest, sizeof (digest), digestSize))
        digestSize = 0;

    Base64Digest encoded;
    pairs.add ("oauth_signature", toBase64 (digest, digestSize, encoded));
}

// "OAuth " and the first numOAuthPairs pairs and the signature (the last
// pair), as name="value" joined with ",", in the order of their names.
std::string OAuthSigner::makeHeader (size_t numOAuthPairs) const
{
    const auto signatureIndex = pairs.size() - 1;
    auto length = headerStart.size() + pairs.getName (signatureIndex).size() +
                  pairs.getValue (signatureIndex).size() + 3;

    for (size_t i = 0; i < numOAuthPairs; ++i)
        length += pairs.getName (i).size() + pairs.getValue (i).size() + 4;

    std::string header (length, '\0');
    auto* written = header.data();

    const auto put = [&written] (std::string_view piece)
    {
        std::memcpy (written, piece.data(), piece.size());
        written += piece.size();
    };

    put (headerStart);
    const auto* const fieldsStart = written;

    const auto putField = [&] (size_t index)
    {
        if (written != fieldsStart)
            put (",");

        put (pairs.getName (index));
        put ("=\"");
        put (pairs.getValue (index));
        put ("\"");
    };

    auto signatureWritten = false;

    for (size_t i = 0; i < numOAuthPairs; ++i)
    {
        if (! signatureWritten && pairs.getName (signatureIndex) < pairs.getName (i))
        {
            putField (signatureIndex);
            signatureWritten = true;
        }

        putField (i);
    }

    if (! signatureWritten)
        putField (signatureIndex);

    jassert (written == header.data() + header.size());
    return header;
}

std::string OAuthSigner::createAuthorizationHeader (const HttpRequest& request, const Extras& extras,
                                                    std::string_view nonceToUse,
                                                    std::string_view timestampToUse)
{
    pairs.clear();
    addOAuthPairs (extras, nonceToUse, timestampToUse);
    const auto numOAuthPairs = pairs.size();
    pairs.addEncodedPairs (getQuery (request.url), true);

    // Only a form body is made of parameters; a JSON body is not signed.
    if (request.bodyKind == HttpBodyKind::form)
        pairs.addEncodedPairs (request.body, true);

    pairs.sort();
    baseString.clear();
    OAuthBaseString::append (baseString, request.method, request.url, pairs);
    addSignature();
    return makeHeader (numOAuthPairs);
}

bool OAuthSigner::sign (HttpRequest& request, const Extras& extras)
{
    if (! nonces.next (nonce))
        return false;

    timestamp = std::to_string (static_cast<long long> (std::time (nullptr)));
    request.authorization = createAuthorizationHeader (request, extras, nonce, timestamp);
    return true;
}
} // namespace twitter
