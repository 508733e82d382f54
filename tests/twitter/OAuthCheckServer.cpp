#include "twitter/OAuthCheckServer.h"

namespace test
{
namespace
{
juce::File serverScript()
{
    return juce::File (TOLMVESK_TEST_FIXTURES_DIR)
        .getSiblingFile ("twitter")
        .getChildFile ("oauth_check_server.py");
}

// Blocks until the server prints its first line, or ends.
juce::String readFirstLine (juce::ChildProcess& process)
{
    juce::String line;
    char c = 0;

    while (process.readProcessOutput (&c, 1) == 1 && c != '\n')
        line += c;

    return line;
}
} // namespace

OAuthCheckServer::OAuthCheckServer (const Options& options)
    : tls (options.tlsCertificate != juce::File())
{
    // Debian's interpreter, which has Debian's oauthlib.
    juce::StringArray command{"/usr/bin/python3",  serverScript().getFullPathName(),
                              "--consumer-key",    options.consumerKey,
                              "--consumer-secret", options.consumerSecret};

    for (const auto& key : options.tokens.getAllKeys())
        command.addArray ({"--token", key, options.tokens[key]});

    if (tls)
        command.addArray ({"--tls-cert", options.tlsCertificate.getFullPathName(), "--tls-key",
                           options.tlsKey.getFullPathName()});

    if (process.start (command, juce::ChildProcess::wantStdOut))
        port = readFirstLine (process).getIntValue();
}

OAuthCheckServer::~OAuthCheckServer()
{
    process.kill();
}

juce::String OAuthCheckServer::getBaseUrl() const
{
    return juce::String (tls ? "https" : "http") + "://127.0.0.1:" + juce::String (port);
}
} // namespace test
