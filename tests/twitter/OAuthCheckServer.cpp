#include "twitter/OAuthCheckServer.h"

namespace test
{
OAuthCheckServer::OAuthCheckServer (const Options& options)
    : tls (options.tlsCertificate != juce::File())
    , server ("oauth_check_server.py", makeArguments (options))
{
}

juce::StringArray OAuthCheckServer::makeArguments (const Options& options)
{
    juce::StringArray arguments{"--consumer-key", options.consumerKey, "--consumer-secret",
                                options.consumerSecret};

    for (const auto& key : options.tokens.getAllKeys())
        arguments.addArray ({"--token", key, options.tokens[key]});

    if (options.tlsCertificate != juce::File())
        arguments.addArray ({"--tls-cert", options.tlsCertificate.getFullPathName(), "--tls-key",
                             options.tlsKey.getFullPathName()});

    return arguments;
}

juce::String OAuthCheckServer::getBaseUrl() const
{
    return juce::String (tls ? "https" : "http") + "://127.0.0.1:" + juce::String (server.getPort());
}
} // namespace test
