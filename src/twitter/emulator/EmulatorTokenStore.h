#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace twitter
{
/** The tokens an emulated service has issued: request tokens on their way
    through the PIN flow, and access tokens with the user they act for.

    Any of the server's threads may call it at once. Keys and secrets come
    from the cryptographic random source.
*/
class EmulatorTokenStore final
{
public:
    struct Token final
    {
        std::string key, secret;
    };

    /** A new request token that will call back to callback ("oob" for a PIN). */
    Token issueRequestToken (const std::string& callback);

    /** Marks a request token authorized by the user and returns its verifier
        (a PIN of seven digits); nothing for an unknown token. The same token
        keeps its first verifier. */
    std::optional<std::string> authorize (const std::string& requestTokenKey);

    /** The callback a request token was issued with, or nothing. */
    std::optional<std::string> findCallback (const std::string& requestTokenKey) const;

    /** Exchanges an authorized request token and its verifier for an access
        token acting for userId; the request token is used up. Nothing when
        the token is unknown, unauthorized or the verifier wrong. */
    std::optional<Token> exchange (const std::string& requestTokenKey, const std::string& verifier,
                                   const std::string& userId);

    std::optional<std::string> findRequestTokenSecret (const std::string& key) const;
    std::optional<std::string> findAccessTokenSecret (const std::string& key) const;

    /** The user an access token acts for, or empty. */
    std::string findUserOf (const std::string& accessTokenKey) const;

    /** Random letters and digits of the given length, from the cryptographic source. */
    static std::string makeRandomText (size_t length);

private:
    struct RequestToken final
    {
        std::string secret, callback, verifier;
    };

    struct AccessToken final
    {
        std::string secret, userId;
    };

    mutable std::mutex lock;
    std::map<std::string, RequestToken> requestTokens;
    std::map<std::string, AccessToken> accessTokens;
};
} // namespace twitter
