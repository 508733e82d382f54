#pragma once

#include "twitter/HttpResponse.h"
#include "twitter/HttpTransport.h"
#include "twitter/OAuthSigner.h"
#include "twitter/TwitterServiceSettings.h"

#include <memory>
#include <string>

namespace twitter
{
/** The nine requests the client makes to the service, signed with OAuth 1.0a
    and performed over the one HttpTransport, in the dialect the settings name.

    "v1.1" sends the older API's requests (paths ending in ".json", form
    bodies); "v2", the default, sends today's requests (JSON bodies, the
    search under /2/tweets/search/recent). The token requests are the same in
    both: POSTs, the request token's signed with oauth_callback="oob", the
    access token's with the stored verifier (the PIN).

    Every request hands back the HttpResponse by value, whatever its HTTP
    status; reading the reply is the caller's business. Only the two token
    requests look at their reply, to keep the token they carry.

    Nothing is sent, and the response's failure is HttpFailure::notSent with
    errorText saying what is missing, when:
      - the consumer key or secret is not set (the text says where to set them;
        a task then ends at once with its own failure code and that text);
      - the text of a post, or the tweet id of a retweet or deletion, is empty;
      - under v2, a retweet is asked for before the own user id is known.

    Used on one thread at a time (the Twitter worker); the settings and the
    token are set before the requests that need them.
*/
class TwitterConnection final
{
public:
    /** The number of tweets a v2 search page may ask for. */
    static constexpr int minimumV2PageSize = 10;
    static constexpr int maximumV2PageSize = 100;

    /** Every URL counts this many characters in a tweet under v2, which has no configuration request. */
    static constexpr int v2ShortUrlLength = 23;

    /** The errorText of a request not sent for want of the consumer keys. */
    static constexpr const char* missingKeysMessage =
        "The application's consumer key and secret are not set. Register an app with the "
        "service, then enter its keys in the preferences (Twitter), or give them to "
        "\"tolmvesk twitter\" with --consumer-key and --consumer-secret.";

    explicit TwitterConnection (const TwitterServiceSettings& settings);

    /** Takes new settings; the consumer keys go to the signer, the token stays. */
    void setSettings (const TwitterServiceSettings& newSettings);
    const TwitterServiceSettings& getSettings() const noexcept { return settings; }

    /** Sets the signer's token (the access token, or empty to have none). */
    void setAccessToken (std::string key, std::string secret);

    /** The authorized account's user id, which a v2 retweet names in its path.
        The access-token request sets it from its reply. */
    void setUserId (std::string id) { userId = std::move (id); }
    const std::string& getUserId() const noexcept { return userId; }

    /** The screen name the last access-token reply carried. */
    const std::string& getScreenName() const noexcept { return screenName; }

    OAuthSigner& getSigner() noexcept { return signer; }
    HttpTransport& getTransport() noexcept { return *transport; }

    /** The first page of tweets matching query, newest first; count tweets at
        most (under v2 between 10 and 100). */
    HttpResponse search (const std::string& query, int count);

    /** As search, holding only tweets whose id is maxId or lower. */
    HttpResponse searchOlder (const std::string& query, int count, const std::string& maxId);

    HttpResponse statusUpdate (const std::string& text);
    HttpResponse retweetById (const std::string& id);
    HttpResponse statusDestroyById (const std::string& id);

    /** The authorized account's own user record. */
    HttpResponse verifyCredentials();

    /** The service's configuration. Under v2 there is no such request: nothing
        is sent and the response is a completed 200 whose body is the document
        the older service gave, every URL counting v2ShortUrlLength characters. */
    HttpResponse getConfiguration();

    /** Asks for a request token with oauth_callback="oob" (the PIN flow) and no
        token of its own (the signer's token is emptied first). When the reply
        carries one, it becomes the signer's token and authorizeUrl the page on
        which the user grants access and reads the PIN; otherwise authorizeUrl
        is empty and the signer's token stays empty. */
    HttpResponse requestToken (std::string& authorizeUrl);

    /** Exchanges the request token and the signer's verifier (the PIN) for an
        access token. When the reply carries one, it becomes the signer's token
        and the reply's user id and screen name are kept. */
    HttpResponse accessToken();

private:
    HttpResponse send (HttpMethod method, const std::string& pathAndQuery,
                       HttpBodyKind bodyKind = HttpBodyKind::none, std::string body = {},
                       const OAuthSigner::Extras& extras = OAuthSigner::Extras());
    HttpResponse searchPage (const std::string& query, int count, const std::string& maxId);
    std::string makeApiBase() const;
    bool isV2() const noexcept { return settings.dialect == TwitterDialect::v2; }

    TwitterServiceSettings settings;
    std::unique_ptr<HttpTransport> transport;
    OAuthSigner signer;
    std::string apiBase; // without a trailing "/"
    std::string userId, screenName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterConnection)
};
} // namespace twitter
