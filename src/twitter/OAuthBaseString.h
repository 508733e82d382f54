#pragma once

#include "twitter/HttpRequest.h"

#include <string>
#include <string_view>

namespace twitter
{
class EncodedOAuthPairs;

/** The signature base string of OAuth 1.0a: the method, the URL without
    query or fragment (scheme and host in lower case, a default port left out)
    and the normalized parameters, each encoded, joined with "&". Any thread.
*/
class OAuthBaseString final
{
public:
    /** Appends the base string to out; sortedPairs is sorted. */
    static void append (std::string& out, HttpMethod method, std::string_view url,
                        const EncodedOAuthPairs& sortedPairs);

    /** The URL's query, or empty. */
    static std::string_view getQuery (std::string_view url);

    OAuthBaseString() = delete;
};
} // namespace twitter
