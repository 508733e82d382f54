#include "twitter/ProfileImageServer.h"

#include "twitter/HttpTransport.h"

namespace test
{
namespace
{
juce::File serverScript()
{
    return juce::File (TOLMVESK_TEST_FIXTURES_DIR)
        .getSiblingFile ("twitter")
        .getChildFile ("profile_image_server.py");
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

ProfileImageServer::ProfileImageServer (const juce::File& tlsCertificate, const juce::File& tlsKey)
    : tls (tlsCertificate != juce::File())
{
    juce::StringArray command{"/usr/bin/python3", serverScript().getFullPathName()};

    if (tls)
        command.addArray (
            {"--tls-cert", tlsCertificate.getFullPathName(), "--tls-key", tlsKey.getFullPathName()});

    if (process.start (command, juce::ChildProcess::wantStdOut))
        port = readFirstLine (process).getIntValue();
}

ProfileImageServer::~ProfileImageServer()
{
    process.kill();
}

juce::String ProfileImageServer::getUrl (const juce::String& path) const
{
    return juce::String (tls ? "https" : "http") + "://127.0.0.1:" + juce::String (port) + path;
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
