#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** A TCP port on 127.0.0.1 that refuses every connection for as long as this
    object lives: it is bound but never listens. A port merely closed again
    could be taken meanwhile by another test's server, of this process or a
    test process beside it, and then answer. */
class RefusingPort final
{
public:
    RefusingPort();
    ~RefusingPort();

    int getPort() const noexcept { return port; }

    /** "http://127.0.0.1:PORT" followed by the path. */
    juce::String getUrl (const juce::String& path = {}) const;

    /** One for the whole test process, for tables of cases built before any test runs. */
    static const RefusingPort& getShared();

private:
    int socketHandle = -1;
    int port = 0;

    JUCE_DECLARE_NON_COPYABLE (RefusingPort)
};
} // namespace test
