#pragma once

#include <juce_core/juce_core.h>

namespace midi
{
/** Receives the bytes an open input port delivers. */
class MidiInputHandler
{
public:
    virtual ~MidiInputHandler() = default;

    /** Called with each block of bytes as the system hands it over, in arrival
        order, on the port's own input thread (never on the thread that opened
        the port). A block may end anywhere, even inside a message. The bytes
        are only valid during the call.
    */
    virtual void handleIncomingMidiBytes (const juce::uint8* bytes, int numBytes) = 0;

    /** Bytes were lost on the way in (the system's input overflowed or could
        not be read), so a message that was arriving is incomplete. Called on
        the input thread, between blocks; the port stays open.
    */
    virtual void handleInputLost (const juce::String& reason) { juce::ignoreUnused (reason); }

    /** The port the input came from has gone away (the device was switched
        off or unplugged): nothing more arrives through this connection, even
        if the device comes back. Called once, on the input thread.
    */
    virtual void handleInputDisconnected (const juce::String& reason) { juce::ignoreUnused (reason); }
};
} // namespace midi
