#pragma once

#include "midi/MidiPortSettings.h"

namespace midi
{
/** What takes the port settings the preferences ask for: the MIDI device manager. */
class MidiPortTarget
{
public:
    virtual ~MidiPortTarget() = default;

    /** Switches to automatic scanning when settings.autoScan is set, otherwise
        to manual mode with the two port names. */
    virtual void applyMidiPortSettings (const MidiPortSettings& settings) = 0;
};
} // namespace midi
