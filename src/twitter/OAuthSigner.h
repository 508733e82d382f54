#pragma once

#include "twitter/EncodedOAuthPairs.h"
#include "twitter/HmacSha1.h"
#include "twitter/HttpRequest.h"
#include "twitter/OAuthNonceSource.h"
#include "twitter/OAuthParameters.h"

#include <optional>
#include <string>
#include <string_view>

namespace twitter
{
/** Signs requests with OAuth 1.0a, HMAC-SHA1, and keeps the application's
    keys and the current token.

    Used from one thread at a time (the Twitter worker); the keys are set
    before any request is signed. Signing works in buffers the signer keeps
    from one request to the next; a copy signs alike but draws its own nonces.
*/
class OAuthSigner final
{
public:
    /** OAuth parameters that only some requests carry. */
    struct Extras final
    {
        /** "oob" on the request-token request of the PIN flow; nothing sent when empty. */
        std::string callback;

        /** Sends the stored verifier (the PIN), as the access-token request must. */
        bool withVerifier = false;
    };

    OAuthSigner() = default;

    void setConsumerKey (std::string key);
    void setConsumerSecret (std::string secret);
    void setTokenKey (std::string key);
    void setTokenSecret (std::string secret);
    void setVerifier (std::string pin) { verifier = std::move (pin); }

    const std::string& getConsumerKey() const noexcept { return consumerKey; }
    const std::string& getConsumerSecret() const noexcept { return consumerSecret; }
    const std::string& getTokenKey() const noexcept { return tokenKey; }
    const std::string& getTokenSecret() const noexcept { return tokenSecret; }
    const std::string& getVerifier() const noexcept { return verifier; }

    /** The nonce and timestamp of the last request signed. */
    const std::string& getNonce() const noexcept { return nonce; }
    const std::string& getTimestamp() const noexcept { return timestamp; }

    /** Signs the request with a fresh nonce and the current time and sets its
        Authorization header. False (and the request untouched) when no random
        nonce could be made. */
    bool sign (HttpRequest& request, const Extras& extras);
    bool sign (HttpRequest& request) { return sign (request, Extras()); }

    /** The Authorization header value for a request with the given nonce and
        timestamp: "OAuth " and the OAuth parameters, the signature among them
        (empty if the crypto library failed), in the order of their names. */
    std::string createAuthorizationHeader (const HttpRequest& request, const Extras& extras,
                                           std::string_view nonceToUse, std::string_view timestampToUse);

    /** The signature base string: method, the URL without query or fragment
        (scheme and host in lower case, a default port left out) and the
        normalized parameters, each encoded, joined with "&". */
    static std::string makeBaseString (HttpMethod method, std::string_view url,
                                       const OAuthParameters& parameters);

    /** Base64 of HMAC-SHA1 over the base string, keyed with the encoded
        consumer secret, "&" and the encoded token secret. Any length. */
    static std::string makeSignature (std::string_view baseString, std::string_view consumerSecret,
                                      std::string_view tokenSecret);

    /** A nonce of 64 hexadecimal digits from the cryptographic random source;
        empty when that source fails. */
    static std::string generateNonce();

    /** The URL's query, or empty. */
    static std::string_view getQuery (std::string_view url);

private:
    void addOAuthPairs (const Extras& extras, std::string_view nonceToUse, std::string_view timestampToUse);
    void addSignature();
    std::string makeHeader (size_t numOAuthPairs) const;
    HmacSha1& getMac();

    std::string consumerKey, consumerSecret, tokenKey, tokenSecret, verifier;
    std::string encodedConsumerKey, encodedTokenKey;
    std::string nonce, timestamp;

    // Kept from one request to the next, so that signing one allocates little
    // more than its header: the signed pairs, the base string, the MAC keyed
    // with the encoded secrets (made again when a secret changes), the nonce bytes.
    EncodedOAuthPairs pairs;
    std::string baseString;
    std::optional<HmacSha1> mac;
    OAuthNonceSource nonces;
};
} // namespace twitter
