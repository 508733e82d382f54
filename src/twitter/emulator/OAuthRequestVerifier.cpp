#include "twitter/emulator/OAuthRequestVerifier.h"

#include "twitter/OAuthParameters.h"
#include "twitter/OAuthSigner.h"

#include <openssl/crypto.h>

#include <cstdlib>

namespace twitter
{
namespace
{
std::string trim (const std::string& text)
{
    const auto first = text.find_first_not_of (" \t");
    const auto last = text.find_last_not_of (" \t");
    return first == std::string::npos ? std::string() : text.substr (first, last - first + 1);
}

bool isValidTimestamp (const std::string& text)
{
    return ! text.empty() && text.size() < 16 && text.find_first_not_of ("0123456789") == std::string::npos;
}

// Compares in constant time, so that the reply's timing tells nothing of the signature.
bool signaturesMatch (const std::string& expected, const std::string& given)
{
    return expected.size() == given.size() && ! expected.empty() &&
           CRYPTO_memcmp (expected.data(), given.data(), expected.size()) == 0;
}
} // namespace

OAuthRequestVerifier::OAuthRequestVerifier (std::string key, std::string secret)
    : consumerKey (std::move (key))
    , consumerSecret (std::move (secret))
{
}

std::map<std::string, std::string> OAuthRequestVerifier::parseAuthorizationHeader (const std::string& header)
{
    std::map<std::string, std::string> fields;
    const std::string scheme = "OAuth ";

    if (header.compare (0, scheme.size(), scheme) != 0)
        return fields;

    size_t start = scheme.size();

    while (start < header.size())
    {
        const auto end = std::min (header.find (',', start), header.size());
        const auto field = trim (header.substr (start, end - start));
        start = end + 1;
        const auto equals = field.find ('=');

        if (equals == std::string::npos)
            continue;

        auto value = field.substr (equals + 1);

        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr (1, value.size() - 2);

        fields[OAuthParameters::percentDecode (field.substr (0, equals), false)] =
            OAuthParameters::percentDecode (value, false);
    }

    return fields;
}

OAuthRequestVerifier::Refusal
OAuthRequestVerifier::checkSignature (const EmulatorRequest& request,
                                      const std::map<std::string, std::string>& oauth,
                                      const std::string& tokenSecret) const
{
    OAuthParameters parameters;

    for (const auto& [name, value] : oauth)
        if (name != "oauth_signature" && name != "realm")
            parameters.add (name, value);

    parameters.addEncodedPairs (OAuthSigner::getQuery (request.url), true);

    if (request.isForm)
        parameters.addEncodedPairs (request.body, true);

    const auto expected = OAuthSigner::makeSignature (
        OAuthSigner::makeBaseString (request.method, request.url, parameters), consumerSecret, tokenSecret);
    return signaturesMatch (expected, oauth.at ("oauth_signature")) ? Refusal::none : Refusal::badSignature;
}

bool OAuthRequestVerifier::rememberNonce (const std::string& nonce, std::time_t now)
{
    const std::lock_guard<std::mutex> lock (nonceLock);

    // A nonce older than the timestamp window can never come back valid.
    for (auto it = seenNonces.begin(); it != seenNonces.end();)
        it = now - it->second > 2 * maximumClockSkewSeconds ? seenNonces.erase (it) : std::next (it);

    return seenNonces.emplace (nonce, now).second;
}

OAuthRequestVerifier::Outcome OAuthRequestVerifier::verify (const EmulatorRequest& request,
                                                            const TokenSecretLookup& tokenSecretOf,
                                                            std::time_t now)
{
    Outcome outcome{Refusal::none, parseAuthorizationHeader (request.authorization)};
    const auto& oauth = outcome.oauth;

    for (const auto* required : {"oauth_consumer_key", "oauth_nonce", "oauth_signature", "oauth_timestamp"})
        if (oauth.count (required) == 0)
            return {Refusal::notSigned, oauth};

    if (oauth.count ("oauth_signature_method") != 0 && oauth.at ("oauth_signature_method") != "HMAC-SHA1")
        return {Refusal::notSigned, oauth};

    if (oauth.at ("oauth_consumer_key") != consumerKey)
        return {Refusal::unknownConsumer, oauth};

    std::string tokenSecret;

    if (tokenSecretOf)
    {
        const auto token = oauth.find ("oauth_token");
        const auto secret = token != oauth.end() ? tokenSecretOf (token->second) : std::nullopt;

        if (! secret)
            return {Refusal::unknownToken, oauth};

        tokenSecret = *secret;
    }

    if (const auto refusal = checkSignature (request, oauth, tokenSecret); refusal != Refusal::none)
        return {refusal, oauth};

    const auto& timestamp = oauth.at ("oauth_timestamp");

    if (! isValidTimestamp (timestamp) ||
        std::llabs (static_cast<long long> (now) - std::stoll (timestamp)) > maximumClockSkewSeconds)
        return {Refusal::staleTimestamp, oauth};

    if (! rememberNonce (oauth.at ("oauth_nonce"), now))
        return {Refusal::repeatedNonce, oauth};

    return outcome;
}
} // namespace twitter
