#pragma once

#include "twitter/emulator/EmulatedTweetStore.h"
#include "twitter/emulator/EmulatorRouter.h"
#include "twitter/emulator/EmulatorTokenStore.h"
#include "twitter/emulator/OAuthRequestVerifier.h"
#include "twitter/emulator/TwitterEmulatorOptions.h"

#include <mutex>

namespace twitter
{
/** What the emulated Twitter service answers, apart from the HTTP server
    that carries it: the routing table of both dialects and the OAuth
    endpoints, the signature check every signed route passes first, the
    issued tokens, the tweets (kept in memory only) and the faults.

    handle() may be called from any of the server's threads at once.
*/
class TwitterEmulatorService final
{
public:
    /** The options' consumer key and secret, or new random ones when they are empty. */
    explicit TwitterEmulatorService (const TwitterEmulatorOptions& options);

    const std::string& getConsumerKey() const noexcept { return consumerKey; }
    const std::string& getConsumerSecret() const noexcept { return consumerSecret; }

    /** Any thread; applies from the next request on. */
    void setFaults (const TwitterEmulatorFaults& newFaults);
    TwitterEmulatorFaults getFaults() const;

    /** Answers one request; request.pathParameters is filled in from its route. */
    EmulatorResponse handle (EmulatorRequest& request);

    EmulatorTokenStore& getTokens() noexcept { return tokens; }
    EmulatedTweetStore& getTweets() noexcept { return tweetStore; }

private:
    EmulatorResponse handleRoute (const EmulatorRoute& route, EmulatorRequest& request);
    bool verify (const EmulatorRoute& route, const EmulatorRequest& request, EmulatorCaller& caller);
    EmulatorResponse applyFaults (EmulatorResponse response, TwitterDialect dialect) const;

    const std::string consumerKey, consumerSecret;
    OAuthRequestVerifier verifier;
    EmulatorTokenStore tokens;
    EmulatedTweetStore tweetStore;
    EmulatorRouter router;

    mutable std::mutex faultLock;
    TwitterEmulatorFaults faults;
};
} // namespace twitter
