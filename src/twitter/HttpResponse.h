#pragma once

#include <map>
#include <string>

namespace twitter
{
/** How a transfer that did not complete went wrong. */
enum class HttpFailure
{
    none,        ///< the transfer completed, whatever the HTTP status
    timedOut,    ///< the request's time bound was reached
    tls,         ///< the TLS handshake failed or the peer's certificate was not trusted
    cancelled,   ///< cancel() was called while the request ran
    unavailable, ///< no transfer handle could be made
    notSent,     ///< nothing was sent: the consumer keys or an input the request needs were missing
    other        ///< name resolution, connection, sending or receiving failed
};

/** What came back from one request, handed over by value. */
struct HttpResponse final
{
    /** A Twitter result code: TwitterResultNoError when the transfer completed
        (whatever the HTTP status), TwitterResultNetworkError when it did not,
        TwitterResultErrorInternal when nothing was sent (a task then ends with
        its own failure code). */
    int resultCode = 0;

    HttpFailure failure = HttpFailure::none;

    /** The transfer library's text for a failed transfer, or for notSent what
        was missing; empty otherwise. */
    std::string errorText;

    /** The HTTP status of the last response received; 0 when none was. */
    long status = 0;

    /** The response's headers, their names in lower case; the last of a repeated name wins. */
    std::map<std::string, std::string> headers;

    /** The response body as received, without any character conversion. */
    std::string body;

    bool isComplete() const noexcept { return failure == HttpFailure::none; }

    /** The value of a header (name in lower case), or an empty string. */
    std::string getHeader (const std::string& lowerCaseName) const
    {
        const auto found = headers.find (lowerCaseName);
        return found != headers.end() ? found->second : std::string();
    }
};
} // namespace twitter
