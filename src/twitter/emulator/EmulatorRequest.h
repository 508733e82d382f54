#pragma once

#include "twitter/HttpRequest.h"

#include <map>
#include <string>

namespace twitter
{
/** One request the emulated service received, freed of the HTTP library's types. */
struct EmulatorRequest final
{
    HttpMethod method = HttpMethod::get;

    /** The URL the client asked for: scheme, the Host header and the raw target. */
    std::string url;

    /** The target's path, without its query. */
    std::string path;

    /** The query's parameters, decoded; the first of a repeated name. */
    std::map<std::string, std::string> query;

    /** The body as received, and whether it is a form (application/x-www-form-urlencoded). */
    std::string body;
    bool isForm = false;

    /** The Authorization header, or empty. */
    std::string authorization;

    /** The parts of the path that a route's ":name" segments matched. */
    std::map<std::string, std::string> pathParameters;

    /** The scheme and authority of the URL ("http://127.0.0.1:8080"), the base of
        the links the service writes into its replies. */
    std::string getOrigin() const
    {
        const auto schemeEnd = url.find ("://");
        return schemeEnd == std::string::npos ? std::string() : url.substr (0, url.find ('/', schemeEnd + 3));
    }

    /** A query parameter's value, or empty. */
    std::string getQueryValue (const std::string& name) const
    {
        const auto found = query.find (name);
        return found != query.end() ? found->second : std::string();
    }
};
} // namespace twitter
