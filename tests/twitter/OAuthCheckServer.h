#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** Runs oauth_check_server.py, which verifies the OAuth signature of every
    request with an independent implementation, on an ephemeral port of
    127.0.0.1. The server is killed when the object goes.
*/
class OAuthCheckServer final
{
public:
    struct Options final
    {
        juce::String consumerKey, consumerSecret;
        juce::StringPairArray tokens; // token key -> token secret
        juce::File tlsCertificate, tlsKey;

        /** When set, every request that arrives is recorded in this file. */
        juce::File recordFile;

        /** Replies given to correctly signed requests instead of the echo of
            what arrived: path (without query, or "*" for any) -> "STATUS BODY". */
        juce::StringPairArray cannedReplies;
    };

    explicit OAuthCheckServer (const Options& options);
    ~OAuthCheckServer();

    /** False when the server did not start (its port never came). */
    bool isRunning() const noexcept { return port > 0; }

    /** "http://127.0.0.1:PORT", or https when the server has a certificate. */
    juce::String getBaseUrl() const;

    /** The requests recorded so far, oldest first, each an object with
        "method", "path", "query" (an array of [name, value] pairs, decoded, in
        order), "content_type", "body", "json" (the body parsed, when JSON),
        "oauth" (the Authorization header's parameters) and "valid" (whether
        the signature was accepted). A request is recorded before its reply
        is sent, so every request whose reply has arrived is here. */
    juce::Array<juce::var> readRecordedRequests() const;

private:
    juce::ChildProcess process;
    juce::File recordFile;
    bool tls = false;
    int port = 0;

    JUCE_DECLARE_NON_COPYABLE (OAuthCheckServer)
};
} // namespace test
