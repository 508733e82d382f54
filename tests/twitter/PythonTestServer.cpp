#include "twitter/PythonTestServer.h"

namespace test
{
namespace
{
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

PythonTestServer::PythonTestServer (const juce::String& scriptName, const juce::StringArray& arguments)
{
    const auto script =
        juce::File (TOLMVESK_TEST_FIXTURES_DIR).getSiblingFile ("twitter").getChildFile (scriptName);

    // Debian's interpreter, which has Debian's oauthlib.
    juce::StringArray command{"/usr/bin/python3", script.getFullPathName()};
    command.addArray (arguments);

    if (process.start (command, juce::ChildProcess::wantStdOut))
        port = readFirstLine (process).getIntValue();
}

PythonTestServer::~PythonTestServer()
{
    process.kill();
}
} // namespace test
