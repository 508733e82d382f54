#include "twitter/emulator/TwitterEmulator.h"

#include "twitter/OAuthParameters.h"
#include "twitter/OAuthSigner.h"

// The only translation unit that includes the HTTP library: its definitions
// must match those Debian built the library with (OpenSSL, zlib, brotli).
#include <httplib.h>
#include <netinet/tcp.h>

namespace twitter
{
namespace
{
constexpr const char* host = "127.0.0.1";

HttpMethod toMethod (const std::string& name)
{
    if (name == "POST")
        return HttpMethod::post;

    return name == "DELETE" ? HttpMethod::del : HttpMethod::get;
}

EmulatorRequest translate (const httplib::Request& received, const std::string& scheme, int port)
{
    EmulatorRequest request;
    request.method = toMethod (received.method);
    const auto authority = received.has_header ("Host") ? received.get_header_value ("Host")
                                                        : host + (":" + std::to_string (port));
    request.url = scheme + "://" + authority + received.target;
    request.path = received.path;

    OAuthParameters query;
    query.addEncodedPairs (OAuthSigner::getQuery (request.url), true);

    for (const auto& [name, value] : query.getPairs())
        request.query.emplace (name, value);

    request.body = received.body;
    request.isForm =
        received.get_header_value ("Content-Type").rfind ("application/x-www-form-urlencoded", 0) == 0;
    request.authorization = received.get_header_value ("Authorization");
    return request;
}

void sendResponse (const EmulatorResponse& response, httplib::Response& sent)
{
    sent.status = response.status;

    for (const auto& [name, value] : response.headers)
        sent.set_header (name.c_str(), value);

    if (! response.dropConnection)
    {
        sent.set_content (response.body, response.contentType.c_str());
        return;
    }

    // The headers announce a body that never comes: the provider refuses at
    // once and the library closes the connection.
    sent.set_content_provider (std::max<size_t> (response.body.size(), 1), response.contentType.c_str(),
                               [] (size_t, size_t, httplib::DataSink&) { return false; });
}
} // namespace

class TwitterEmulator::Server final
{
public:
    std::unique_ptr<httplib::Server> http;
};

TwitterEmulator::TwitterEmulator (const TwitterEmulatorOptions& optionsToUse)
    : options (optionsToUse)
    , service (optionsToUse)
{
}

TwitterEmulator::~TwitterEmulator()
{
    stop();
}

std::string TwitterEmulator::getApiBaseUrl() const
{
    return std::string (usesTls() ? "https" : "http") + "://" + host + ":" + std::to_string (port);
}

bool TwitterEmulator::createServer (std::string& error)
{
    server = std::make_unique<Server>();

    if (usesTls())
    {
        auto tlsServer = std::make_unique<httplib::SSLServer> (options.tlsCertificateFile.c_str(),
                                                               options.tlsKeyFile.c_str());

        if (! tlsServer->is_valid())
        {
            error = "the certificate " + options.tlsCertificateFile + " or its key " + options.tlsKeyFile +
                    " could not be used";
            return false;
        }

        server->http = std::move (tlsServer);
    }
    else
    {
        server->http = std::make_unique<httplib::Server>();
    }

    // Connections stay open between requests, as the real service keeps
    // them, so a client's later requests skip the connection set-up. The
    // library watches an idle connection by polling and stop() waits for that
    // watch to end: a short idle timeout bounds both.
    server->http->set_keep_alive_max_count (100);
    server->http->set_keep_alive_timeout (1);

    // The library's default also sets SO_REUSEPORT, which would let a second
    // emulator share a port that is in use instead of reporting it.
    server->http->set_socket_options (
        [] (auto listening)
        {
            int yes = 1;
            setsockopt (listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof (yes));
            // Accepted connections inherit this. The library writes a reply's
            // head and body apart; on a kept-alive connection Nagle's
            // algorithm would hold the body until the client's delayed ack.
            setsockopt (listening, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof (yes));
        });

    const auto scheme = usesTls() ? "https" : "http";
    const auto dispatch = [this, scheme] (const httplib::Request& received, httplib::Response& sent)
    {
        auto request = translate (received, scheme, port);
        const auto response = service.handle (request);

        if (response.delayMs > 0)
            waitUnlessStopping (response.delayMs);

        sendResponse (response, sent);
    };

    server->http->Get (".*", dispatch).Post (".*", dispatch).Delete (".*", dispatch);
    return true;
}

bool TwitterEmulator::start (std::string& error)
{
    if (running)
        return true;

    stopping = false;

    if (! createServer (error))
        return false;

    port = options.port > 0 ? (server->http->bind_to_port (host, options.port) ? options.port : -1)
                            : server->http->bind_to_any_port (host);

    if (port <= 0)
    {
        error = options.port > 0 ? "port " + std::to_string (options.port) + " of " + host + " is not free"
                                 : std::string ("no port of ") + host + " could be bound";
        port = 0;
        return false;
    }

    serverThread = std::thread ([this] { server->http->listen_after_bind(); });
    running = true;

    if (! waitUntilAnswering())
    {
        stop();
        error = "the server did not answer on " + getApiBaseUrl();
        return false;
    }

    return true;
}

// The server's loop only notices stop() once it runs, so start() waits for
// one answer from it: the socket is listening, so the request waits in the
// backlog until the loop takes it.
bool TwitterEmulator::waitUntilAnswering()
{
    httplib::Client probe (getApiBaseUrl());
    probe.enable_server_certificate_verification (false);
    probe.set_connection_timeout (10);
    probe.set_read_timeout (10);
    return static_cast<bool> (probe.Get ("/"));
}

void TwitterEmulator::waitUnlessStopping (int milliseconds)
{
    std::unique_lock<std::mutex> lock (stopLock);
    stopRequested.wait_for (lock, std::chrono::milliseconds (milliseconds), [this] { return stopping; });
}

void TwitterEmulator::stop()
{
    {
        const std::lock_guard<std::mutex> lock (stopLock);
        stopping = true;
    }

    stopRequested.notify_all();

    if (server != nullptr && server->http != nullptr)
        server->http->stop();

    if (serverThread.joinable())
        serverThread.join();

    server.reset();
    running = false;
}
} // namespace twitter
