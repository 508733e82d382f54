#include "twitter/emulator/TwitterEmulatorService.h"

#include "twitter/emulator/EmulatorAccountEndpoints.h"
#include "twitter/emulator/EmulatorDocuments.h"
#include "twitter/emulator/EmulatorOAuthEndpoints.h"
#include "twitter/emulator/EmulatorTweetEndpoints.h"
#include "twitter/emulator/EmulatorWebPages.h"

#include <ctime>

namespace twitter
{
namespace
{
std::string orRandom (const std::string& given, size_t length)
{
    return given.empty() ? EmulatorTokenStore::makeRandomText (length) : given;
}

EmulatorResponse makeNotFound (const std::string& path)
{
    if (path.rfind ("/2/", 0) == 0 || path.rfind ("/1.1/", 0) == 0 || path.rfind ("/oauth/", 0) == 0)
    {
        const auto dialect = EmulatorRouter::dialectOfPath (path);
        return EmulatorResponse::json (EmulatorDocuments::makeError (dialect, 404), 404);
    }

    return EmulatorResponse::html ("<!DOCTYPE html><html><body><p>This page doesn't exist.</p></body></html>",
                                   404);
}
} // namespace

TwitterEmulatorService::TwitterEmulatorService (const TwitterEmulatorOptions& options)
    : consumerKey (orRandom (options.consumerKey, 25))
    , consumerSecret (orRandom (options.consumerSecret, 50))
    , verifier (consumerKey, consumerSecret)
    , tweetStore (std::time (nullptr))
    , faults (options.faults)
{
    EmulatorOAuthEndpoints::addRoutes (router, tokens);
    EmulatorAccountEndpoints::addRoutes (router);
    EmulatorTweetEndpoints::addRoutes (router, tweetStore);
    EmulatorWebPages::addRoutes (router, tokens);
}

void TwitterEmulatorService::setFaults (const TwitterEmulatorFaults& newFaults)
{
    const std::lock_guard<std::mutex> lock (faultLock);
    faults = newFaults;
}

TwitterEmulatorFaults TwitterEmulatorService::getFaults() const
{
    const std::lock_guard<std::mutex> lock (faultLock);
    return faults;
}

EmulatorResponse TwitterEmulatorService::handle (EmulatorRequest& request)
{
    const auto* route = router.find (request);
    return route != nullptr ? handleRoute (*route, request) : makeNotFound (request.path);
}

EmulatorResponse TwitterEmulatorService::handleRoute (const EmulatorRoute& route, EmulatorRequest& request)
{
    EmulatorCaller caller;

    if (! verify (route, request, caller))
        return EmulatorResponse::json (EmulatorDocuments::makeError (route.dialect, 401), 401);

    if (route.area != EmulatorArea::api)
        return route.handler (request, caller);

    const auto currentFaults = getFaults();

    if (currentFaults.failureStatus != 0 || currentFaults.rateLimited)
    {
        const auto status = currentFaults.rateLimited ? 429 : currentFaults.failureStatus;
        auto refusal = EmulatorResponse::json (EmulatorDocuments::makeError (route.dialect, status), status);

        if (currentFaults.rateLimited)
            refusal.headers = {{"x-rate-limit-limit", "1"},
                               {"x-rate-limit-remaining", "0"},
                               {"x-rate-limit-reset", std::to_string (std::time (nullptr) + 15 * 60)}};

        refusal.delayMs = currentFaults.replyDelayMs;
        return refusal;
    }

    return applyFaults (route.handler (request, caller), route.dialect);
}

EmulatorResponse TwitterEmulatorService::applyFaults (EmulatorResponse response, TwitterDialect) const
{
    const auto currentFaults = getFaults();
    response.delayMs = currentFaults.replyDelayMs;
    response.dropConnection = currentFaults.dropConnection;

    if (currentFaults.malformedJson && response.isJson())
        response.body.resize (response.body.size() / 2);

    return response;
}

bool TwitterEmulatorService::verify (const EmulatorRoute& route, const EmulatorRequest& request,
                                     EmulatorCaller& caller)
{
    if (route.signing == EmulatorSigning::none)
        return true;

    OAuthRequestVerifier::TokenSecretLookup lookup;

    if (route.signing == EmulatorSigning::requestToken)
        lookup = [this] (const std::string& key) { return tokens.findRequestTokenSecret (key); };
    else if (route.signing == EmulatorSigning::accessToken)
        lookup = [this] (const std::string& key) { return tokens.findAccessTokenSecret (key); };

    auto outcome = verifier.verify (request, lookup, std::time (nullptr));

    if (outcome.refusal != OAuthRequestVerifier::Refusal::none)
        return false;

    // Without a callback the service would send the user to the application's
    // registered address and never show a PIN.
    if (route.signing == EmulatorSigning::consumer && outcome.oauth.count ("oauth_callback") == 0)
        return false;

    caller.oauth = std::move (outcome.oauth);
    caller.tokenKey =
        caller.oauth.count ("oauth_token") != 0 ? caller.oauth.at ("oauth_token") : std::string();

    if (route.signing == EmulatorSigning::accessToken)
        caller.userId = tokens.findUserOf (caller.tokenKey);

    return true;
}
} // namespace twitter
