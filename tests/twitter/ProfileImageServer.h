#pragma once

#include "twitter/PythonTestServer.h"

#include <juce_core/juce_core.h>

namespace test
{
/** Runs profile_image_server.py, which makes and serves small pictures and
    records the path of every request, on an ephemeral port of 127.0.0.1.
    The server is killed when the object goes.
*/
class ProfileImageServer final
{
public:
    /** Over HTTPS when given a certificate and its key; plain HTTP otherwise. */
    explicit ProfileImageServer (const juce::File& tlsCertificate = {}, const juce::File& tlsKey = {});

    /** False when the server did not start (its port never came). */
    bool isRunning() const noexcept { return server.getPort() > 0; }

    /** The URL of a path of the server, e.g. getUrl ("/picture/48x48/a"). */
    juce::String getUrl (const juce::String& path) const;

    /** The paths requested so far, in arrival order. caFile: the authority
        that signed an HTTPS server's certificate. */
    juce::StringArray getRequestedPaths (const juce::String& caFile = {}) const;

private:
    bool tls = false;
    PythonTestServer server;

    JUCE_DECLARE_NON_COPYABLE (ProfileImageServer)
};
} // namespace test
