#pragma once

#include "twitter/emulator/EmulatorRequest.h"
#include "twitter/emulator/EmulatorResponse.h"
#include "twitter/TwitterServiceSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace twitter
{
/** What a request must be signed with before its route's handler runs. */
enum class EmulatorSigning
{
    none,         ///< web pages and pictures
    consumer,     ///< the request-token request: the application's keys and an oauth_callback
    requestToken, ///< the access-token request: a request token and its verifier
    accessToken   ///< the API: an access token the service issued
};

/** Where a route belongs: its dialect chooses the form of its error documents. */
enum class EmulatorArea
{
    oauth,
    api,
    web
};

/** The identity a verified request carries to its handler. */
struct EmulatorCaller final
{
    std::string tokenKey;
    std::string userId; ///< set for requests signed with an access token

    /** The OAuth parameters of the Authorization header, decoded. */
    std::map<std::string, std::string> oauth;
};

using EmulatorHandler = std::function<EmulatorResponse (const EmulatorRequest&, const EmulatorCaller&)>;

/** One endpoint: a method and a path pattern whose ":name" segments match any
    one segment, handed to the handler as path parameters. */
struct EmulatorRoute final
{
    HttpMethod method;
    std::string pattern;
    EmulatorArea area;
    TwitterDialect dialect;
    EmulatorSigning signing;
    EmulatorHandler handler;
};

/** The emulated service's routing table. Routes are added before the server
    starts and only read afterwards, from any of its threads. The first route
    added that matches wins. */
class EmulatorRouter final
{
public:
    void add (EmulatorRoute route) { routes.push_back (std::move (route)); }

    /** The route for the request, with its path parameters filled in; nullptr when none matches. */
    const EmulatorRoute* find (EmulatorRequest& request) const;

    /** The dialect a path belongs to (for the error document of an unknown path):
        v2 under /2/, otherwise v1.1. */
    static TwitterDialect dialectOfPath (const std::string& path);

private:
    static bool matches (const std::string& pattern, const std::string& path,
                         std::map<std::string, std::string>& parameters);

    std::vector<EmulatorRoute> routes;
};
} // namespace twitter
