#pragma once

#include <cstddef>
#include <string>

namespace twitter
{
/** The request methods the service's API uses. */
enum class HttpMethod
{
    get,
    post,
    del
};

/** What a request's body holds; only a form body takes part in an OAuth signature. */
enum class HttpBodyKind
{
    none,
    form, ///< application/x-www-form-urlencoded pairs
    json  ///< a JSON document
};

/** One request to the service, as the transport sends it. Text is UTF-8 bytes. */
struct HttpRequest final
{
    HttpMethod method = HttpMethod::get;

    /** The whole URL, its query already percent-encoded. */
    std::string url;

    HttpBodyKind bodyKind = HttpBodyKind::none;
    std::string body;

    /** The value of the Authorization header ("OAuth …"); none is sent when empty. */
    std::string authorization;

    /** A reply body longer than this ends the transfer as failed; 0 leaves
        the transport's own bound. For replies that have a small size of their own. */
    size_t maximumBodySize = 0;
};
} // namespace twitter
