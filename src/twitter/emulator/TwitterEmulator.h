#pragma once

#include "twitter/emulator/TwitterEmulatorOptions.h"
#include "twitter/emulator/TwitterEmulatorService.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace twitter
{
/** An emulated Twitter service on 127.0.0.1, over HTTP, or HTTPS when given a
    certificate and key: the OAuth endpoints of the PIN flow and the API of
    both dialects, as TwitterEmulatorService answers them.

    The server runs on a thread of its own (and answers each connection on a
    thread of its pool). start() and stop() are called from one thread;
    setFaults() from any.
*/
class TwitterEmulator final
{
public:
    explicit TwitterEmulator (const TwitterEmulatorOptions& options);

    /** Stops the server if it still runs. */
    ~TwitterEmulator();

    /** Binds the port and starts serving; returns once the server answers.
        False, with the reason in error, when it could not. */
    bool start (std::string& error);

    /** Stops serving and waits for the server's threads. A reply being held
        back by the delay fault is sent at once. A connection a client keeps
        open between requests ends when the client sends its next request or
        after a second of quiet, so stop() may wait that long. */
    void stop();

    bool isRunning() const noexcept { return running; }

    /** The port it listens on; 0 before start(). */
    int getPort() const noexcept { return port; }

    /** "http://127.0.0.1:PORT" (https with a certificate): the API's base and,
        for the emulated service, the web site's as well. */
    std::string getApiBaseUrl() const;
    std::string getWebBaseUrl() const { return getApiBaseUrl(); }

    const std::string& getConsumerKey() const noexcept { return service.getConsumerKey(); }
    const std::string& getConsumerSecret() const noexcept { return service.getConsumerSecret(); }

    /** Any thread; applies from the next request on. */
    void setFaults (const TwitterEmulatorFaults& faults) { service.setFaults (faults); }

    /** The issued tokens, for setting up an authorized account without the PIN pages. */
    EmulatorTokenStore& getTokens() noexcept { return service.getTokens(); }

private:
    class Server;

    bool usesTls() const { return ! options.tlsCertificateFile.empty(); }
    bool createServer (std::string& error);
    bool waitUntilAnswering();
    void waitUnlessStopping (int milliseconds);

    const TwitterEmulatorOptions options;
    TwitterEmulatorService service;
    std::unique_ptr<Server> server;
    std::thread serverThread;
    int port = 0;
    bool running = false;

    std::mutex stopLock;
    std::condition_variable stopRequested;
    bool stopping = false;

    TwitterEmulator (const TwitterEmulator&) = delete;
    TwitterEmulator& operator= (const TwitterEmulator&) = delete;
};
} // namespace twitter
