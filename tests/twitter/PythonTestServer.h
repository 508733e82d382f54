#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** Runs one of the Python test servers beside this file with Debian's
    interpreter. Each listens on an ephemeral port of 127.0.0.1 and prints the
    port alone on its first line. The server is killed when the object goes.
*/
class PythonTestServer final
{
public:
    PythonTestServer (const juce::String& scriptName, const juce::StringArray& arguments);
    ~PythonTestServer();

    /** 0 when the server did not start (its port never came). */
    int getPort() const noexcept { return port; }

private:
    juce::ChildProcess process;
    int port = 0;

    JUCE_DECLARE_NON_COPYABLE (PythonTestServer)
};
} // namespace test
