#pragma once

#include "twitter/HttpRequest.h"
#include "twitter/HttpResponse.h"

#include <atomic>
#include <cstddef>
#include <string>

struct curl_slist;

namespace twitter
{
/** Performs the client's HTTP requests with one libcurl easy handle, kept
    for the transport's life so that a kept-alive connection serves the
    next request.

    perform() runs on one thread only (the Twitter worker): the handle is
    never touched from another. cancel() may be called from any thread.
    Peer and host are always verified.
*/
class HttpTransport final
{
public:
    /** Every request, connection included, ends within this bound. */
    static constexpr long requestTimeoutMs = 5000;

    /** Replies larger than this are refused rather than held. */
    static constexpr size_t maximumBodySize = 64 * 1024 * 1024;

    /** Bytes libcurl reads from the connection at a time. */
    static constexpr long receiveBufferSize = 256 * 1024;

    /** caFile: a PEM file of certificate authorities to trust; empty for the system's. */
    explicit HttpTransport (std::string caFile = {});
    ~HttpTransport();

    /** Sends the request and waits for the whole reply (or the time bound). */
    HttpResponse perform (const HttpRequest& request);

    /** Makes the running request, and every later one, end as cancelled
        until resetCancellation() is called. Any thread. */
    void cancel() noexcept { cancelled = true; }
    void resetCancellation() noexcept { cancelled = false; }

private:
    void setRequestOptions (const HttpRequest& request, curl_slist* headers);
    HttpFailure classifyFailure (int curlCode) const;

    void* handle = nullptr; // the CURL easy handle
    std::string caFile;
    char errorBuffer[1024]{};
    std::atomic<bool> cancelled{false};

    HttpTransport (const HttpTransport&) = delete;
    HttpTransport& operator= (const HttpTransport&) = delete;
};
} // namespace twitter
