#pragma once

#include <juce_core/juce_core.h>

namespace midi
{
/** Which ports the device manager uses: the pair an automatic scan finds, or
    the two ports named here. The preferences hold them; the application
    reads them and hands them down.
*/
struct MidiPortSettings
{
    bool autoScan = true;  ///< scan the ports for the synthesizer, else use the two names
    juce::String inPortName;
    juce::String outPortName;
};
} // namespace midi
