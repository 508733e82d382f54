#include "twitter/ProfileImageServer.h"

#include "twitter/HttpTransport.h"

namespace test
{
ProfileImageServer::ProfileImageServer (const juce::File& tlsCertificate, const juce::File& tlsKey)
    : tls (tlsCertificate != juce::File())
    , server ("profile_image_server.py",
              tls ? juce::StringArray{"--tls-cert", tlsCertificate.getFullPathName(), "--tls-key",
                                      tlsKey.getFullPathName()}
                  : juce::StringArray())
{
}

juce::String ProfileImageServer::getUrl (const juce::String& path) const
{
    return juce::String (tls ? "https" : "http") + "://127.0.0.1:" + juce::String (server.getPort()) + path;
}

juce::StringArray ProfileImageServer::getRequestedPaths (const juce::String& caFile) const
{
    twitter::HttpTransport transport (caFile.toStdString());
    twitter::HttpRequest request;
    request.url = getUrl ("/log").toStdString();
    const auto response = transport.perform (request);

    const auto log = juce::JSON::parse (juce::String (response.body));
    juce::StringArray paths;

    if (auto* list = log.getArray())
        for (const auto& path : *list)
            paths.add (path.toString());

    return paths;
}
} // namespace test
