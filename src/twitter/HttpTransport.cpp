#include "twitter/HttpTransport.h"

#include "twitter/TwitterResultCode.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>

namespace twitter
{
namespace
{
// What the callbacks of one transfer write into; lives on perform()'s stack.
struct Transfer final
{
    HttpResponse& response;
    const std::atomic<bool>& cancelled;
    size_t maximumBodySize;
};

size_t receiveBody (char* data, size_t size, size_t count, void* userData)
{
    auto& transfer = *static_cast<Transfer*> (userData);
    auto& body = transfer.response.body;
    const auto bytes = size * count;

    if (body.size() + bytes > transfer.maximumBodySize)
        return 0; // makes libcurl end the transfer with a write error

    body.append (data, bytes);
    return bytes;
}

std::string_view trimmed (std::string_view text)
{
    const auto isSpace = [] (unsigned char c) { return std::isspace (c) != 0; };
    const auto first = std::find_if_not (text.begin(), text.end(), isSpace);
    const auto last = std::find_if_not (text.rbegin(), std::make_reverse_iterator (first), isSpace).base();
    return text.substr (static_cast<size_t> (first - text.begin()), static_cast<size_t> (last - first));
}

// Room for the body a response announces, up to the transfer's bound and a
// few megabytes: a page then arrives without the body being copied as it
// grows. The length is only a hint (a compressed body grows beyond it), and a
// false one costs no more than the body growing would.
void reserveAnnouncedBody (Transfer& transfer, const std::string& lengthText)
{
    static constexpr size_t largestReservation = 4 * 1024 * 1024;
    char* end = nullptr;
    const auto announced = std::strtoull (lengthText.c_str(), &end, 10);

    if (end == lengthText.c_str() || *end != 0)
        return;

    const auto bound = std::min (transfer.maximumBodySize, largestReservation);
    transfer.response.body.reserve (static_cast<size_t> (std::min<unsigned long long> (announced, bound)));
}

// Called once per header line, the status line included.
size_t receiveHeader (char* data, size_t size, size_t count, void* userData)
{
    auto& headers = static_cast<Transfer*> (userData)->response.headers;
    const std::string_view line (data, size * count);

    if (line.rfind ("HTTP/", 0) == 0)
    {
        headers.clear(); // a new response begins (after a "100 Continue", say)
        return line.size();
    }

    const auto colon = line.find (':');

    if (colon != std::string_view::npos && headers.size() < 1000)
    {
        std::string name (trimmed (line.substr (0, colon)));
        std::transform (name.begin(), name.end(), name.begin(),
                        [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
        const bool announcesLength = name == "content-length";
        auto& value = headers[std::move (name)];
        value = trimmed (line.substr (colon + 1));

        if (announcesLength)
            reserveAnnouncedBody (*static_cast<Transfer*> (userData), value);
    }

    return line.size();
}

// libcurl calls this about once a second and whenever data moves, on the
// thread that runs the transfer; a non-zero answer aborts it.
int reportProgress (void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer*> (userData)->cancelled.load() ? 1 : 0;
}

void initialiseLibraryOnce()
{
    static std::once_flag once;
    std::call_once (once, [] { curl_global_init (CURL_GLOBAL_DEFAULT); });
}

// A header list freed after the transfer, whatever happens.
struct HeaderList final
{
    curl_slist* list = nullptr;

    ~HeaderList() { curl_slist_free_all (list); }

    void append (const std::string& line)
    {
        if (auto* longer = curl_slist_append (list, line.c_str()))
            list = longer;
    }
};
} // namespace

HttpTransport::HttpTransport (std::string caFileToUse)
    : caFile (std::move (caFileToUse))
{
    initialiseLibraryOnce();
    handle = curl_easy_init();

    if (handle == nullptr)
        return;

    curl_easy_setopt (handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt (handle, CURLOPT_TIMEOUT_MS, requestTimeoutMs);
    curl_easy_setopt (handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt (handle, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt (handle, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt (handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt (handle, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt (handle, CURLOPT_ACCEPT_ENCODING, "");

    // A search page is a few hundred kilobytes: a larger receive buffer reads
    // it in fewer calls (and wake-ups) than the default 16 KiB.
    curl_easy_setopt (handle, CURLOPT_BUFFERSIZE, receiveBufferSize);

    // No proxy, whatever the environment says: the same requests wherever the librarian runs.
    curl_easy_setopt (handle, CURLOPT_PROXY, "");

    curl_easy_setopt (handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt (handle, CURLOPT_SSL_VERIFYHOST, 2L);

    if (! caFile.empty())
        curl_easy_setopt (handle, CURLOPT_CAINFO, caFile.c_str());
}

HttpTransport::~HttpTransport()
{
    if (handle != nullptr)
        curl_easy_cleanup (handle);
}

void HttpTransport::setRequestOptions (const HttpRequest& request, curl_slist* headers)
{
    curl_easy_setopt (handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt (handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt (handle, CURLOPT_CUSTOMREQUEST, nullptr);

    // A GET never carries a body; a DELETE only when it has one (libcurl sends
    // it as a POST's body under the DELETE method).
    const bool sendsBody =
        request.method == HttpMethod::post || (request.method == HttpMethod::del && ! request.body.empty());

    if (! sendsBody)
    {
        curl_easy_setopt (handle, CURLOPT_HTTPGET, 1L);
    }
    else
    {
        curl_easy_setopt (handle, CURLOPT_POST, 1L);
        curl_easy_setopt (handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t> (request.body.size()));
        curl_easy_setopt (handle, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }

    if (request.method == HttpMethod::del)
        curl_easy_setopt (handle, CURLOPT_CUSTOMREQUEST, "DELETE");
}

HttpFailure HttpTransport::classifyFailure (int curlCode) const
{
    switch (curlCode)
    {
    case CURLE_OK:
        return HttpFailure::none;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpFailure::timedOut;
    case CURLE_ABORTED_BY_CALLBACK:
        return cancelled ? HttpFailure::cancelled : HttpFailure::other;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return HttpFailure::tls;
    default:
        return HttpFailure::other;
    }
}

HttpResponse HttpTransport::perform (const HttpRequest& request)
{
    HttpResponse response;
    std::memset (errorBuffer, 0, sizeof (errorBuffer));

    if (handle == nullptr)
    {
        response.resultCode = TwitterResultNetworkError;
        response.failure = HttpFailure::unavailable;
        return response;
    }

    HeaderList headers;
    headers.append ("Expect:"); // no "100 Continue" round trip before a long body

    if (! request.authorization.empty())
        headers.append ("Authorization: " + request.authorization);

    if (request.bodyKind == HttpBodyKind::form)
        headers.append ("Content-Type: application/x-www-form-urlencoded");
    else if (request.bodyKind == HttpBodyKind::json)
        headers.append ("Content-Type: application/json");

    const auto bodyBound =
        request.maximumBodySize > 0 ? std::min (request.maximumBodySize, maximumBodySize) : maximumBodySize;
    Transfer transfer{response, cancelled, bodyBound};
    curl_easy_setopt (handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt (handle, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt (handle, CURLOPT_XFERINFODATA, &transfer);
    setRequestOptions (request, headers.list);

    const bool startsCancelled = cancelled;
    const auto code = startsCancelled ? CURLE_ABORTED_BY_CALLBACK : curl_easy_perform (handle);
    curl_easy_setopt (handle, CURLOPT_HTTPHEADER, nullptr);

    long status = 0;

    if (! startsCancelled)
        curl_easy_getinfo (handle, CURLINFO_RESPONSE_CODE, &status);

    response.status = status;
    response.failure = classifyFailure (code);

    if (response.failure != HttpFailure::none)
    {
        errorBuffer[sizeof (errorBuffer) - 1] = 0;
        response.resultCode = TwitterResultNetworkError;
        response.errorText = errorBuffer[0] != 0 ? std::string (errorBuffer) : curl_easy_strerror (code);
    }

    return response;
}
} // namespace twitter
