#pragma once

#include "twitter/emulator/EmulatorRequest.h"

#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace twitter
{
/** Checks the OAuth 1.0a HMAC-SHA1 signature of requests the emulated service
    receives, by rebuilding the signature base string from the request as
    received, and refuses nonces seen before and timestamps too far off.

    verify() may be called from any of the server's threads at once.
*/
class OAuthRequestVerifier final
{
public:
    /** How far a request's timestamp may be from the service's clock. */
    static constexpr std::time_t maximumClockSkewSeconds = 5 * 60;

    enum class Refusal
    {
        none,
        notSigned,       ///< no OAuth Authorization header, or a required field missing
        unknownConsumer, ///< another consumer key
        unknownToken,    ///< a token the service did not issue, or none where one is needed
        badSignature,
        staleTimestamp,
        repeatedNonce
    };

    struct Outcome final
    {
        Refusal refusal = Refusal::none;

        /** The OAuth parameters of the Authorization header, decoded. */
        std::map<std::string, std::string> oauth;
    };

    /** Returns the secret of a token the request may be signed with, or nothing. */
    using TokenSecretLookup = std::function<std::optional<std::string> (const std::string& tokenKey)>;

    OAuthRequestVerifier (std::string consumerKey, std::string consumerSecret);

    /** Verifies a request. With a token lookup, the request must carry a token
        that the lookup knows; without one, a token is neither needed nor checked.
        A nonce is remembered only once the signature has been found good. */
    Outcome verify (const EmulatorRequest& request, const TokenSecretLookup& tokenSecretOf, std::time_t now);

    /** The fields of an "OAuth name="value", …" header, decoded; empty when it is no OAuth header. */
    static std::map<std::string, std::string> parseAuthorizationHeader (const std::string& header);

private:
    Refusal checkSignature (const EmulatorRequest& request, const std::map<std::string, std::string>& oauth,
                            const std::string& tokenSecret) const;
    bool rememberNonce (const std::string& nonce, std::time_t now);

    const std::string consumerKey, consumerSecret;

    std::mutex nonceLock;
    std::map<std::string, std::time_t> seenNonces; // nonce -> when it was seen
};
} // namespace twitter
