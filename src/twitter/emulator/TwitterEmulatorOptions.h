#pragma once

#include <string>

namespace twitter
{
/** Faults the emulated service can show on its API requests (those under /2/
    and /1.1/), to try how the client copes. The OAuth endpoints, web pages and
    pictures are never affected, so that an account can be authorized first.
*/
struct TwitterEmulatorFaults final
{
    /** Each API reply is held back this long (ms) before it is sent; 0 for none.
        Six seconds is beyond the client's five-second bound. */
    int replyDelayMs = 0;

    /** Each API request is answered with this HTTP status and the dialect's
        error document instead; 0 for none. */
    int failureStatus = 0;

    /** Each API request is answered 429 with x-rate-limit-reset fifteen minutes on. */
    bool rateLimited = false;

    /** Each JSON reply is cut off in the middle and sent as it is, with status 200. */
    bool malformedJson = false;

    /** The connection is closed after the reply's headers, before its body. */
    bool dropConnection = false;
};

/** How an emulated Twitter service is set up. */
struct TwitterEmulatorOptions final
{
    /** The TCP port on 127.0.0.1; 0 for one the system picks. */
    int port = 0;

    /** PEM files of the server's certificate and key: HTTPS when both are given. */
    std::string tlsCertificateFile, tlsKeyFile;

    /** The application keys it accepts; made from the cryptographic random
        source when empty. */
    std::string consumerKey, consumerSecret;

    TwitterEmulatorFaults faults;
};
} // namespace twitter
