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
    };

    explicit OAuthCheckServer (const Options& options);
    ~OAuthCheckServer();

    /** False when the server did not start (its port never came). */
    bool isRunning() const noexcept { return port > 0; }

    /** "http://127.0.0.1:PORT", or https when the server has a certificate. */
    juce::String getBaseUrl() const;

private:
    juce::ChildProcess process;
    bool tls = false;
    int port = 0;

    JUCE_DECLARE_NON_COPYABLE (OAuthCheckServer)
};
} // namespace test
