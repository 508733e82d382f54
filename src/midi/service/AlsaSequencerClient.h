#pragma once

#include "midi/service/AlsaSequencer.h"

#include <memory>
#include <mutex>
#include <vector>

namespace midi
{
class AlsaEventReader;

/** One client of the ALSA sequencer, shared by a service and the connections
    it opened (they keep it alive with shared ownership).

    The client follows the system's announcements from the start (through a
    port of its own connected to the announce port), so that connections
    notice when the port they use goes away.

    Every call that goes through the sequencer takes the client's lock, except
    reading incoming events: that belongs to the AlsaEventReader's thread
    alone and touches only the input buffer, so a send that waits for the
    kernel never holds up delivery (which matters when we send to ourselves).
*/
class AlsaSequencerClient final
{
public:
    using PortAddress = AlsaSequencer::PortAddress;

    struct PortInfo
    {
        /** "<client>:<port>", with " <client number>:<port number>" added only
            where two ports would otherwise share a name. */
        juce::String name;
        juce::String clientName;
        PortAddress address;
    };

    /** The system's sequencer; nullptr and errorMessage when there is none. */
    static std::shared_ptr<AlsaSequencerClient> open (const juce::String& clientName,
                                                      juce::String& errorMessage);

    /** A client on the given sequencer (the tests' scripted one). */
    static std::shared_ptr<AlsaSequencerClient> create (std::unique_ptr<AlsaSequencer> sequencer,
                                                        const juce::String& clientName,
                                                        juce::String& errorMessage);

    ~AlsaSequencerClient();

    /** The other clients' MIDI ports that have all of the capability bits,
        in the sequencer's order. Ports of other programs that hide themselves
        (as ours do) are left out. */
    std::vector<PortInfo> listPorts (unsigned int requiredCapabilities);

    /** Returns the new port's number, or -1 and sets errorMessage. Our ports
        are hidden from other programs' lists. */
    int createPort (const juce::String& name, unsigned int capabilities, juce::String& errorMessage);
    void deletePort (int port);

    bool connectFrom (int ownPort, PortAddress source, juce::String& errorMessage);
    bool connectTo (int ownPort, PortAddress destination, juce::String& errorMessage);
    void disconnectFrom (int ownPort, PortAddress source);
    void disconnectTo (int ownPort, PortAddress destination);

    /** Sends one event from ownPort to the destination port itself (not to
        whoever is subscribed, so that a port that has gone away makes it
        fail) at once, and waits until the kernel has taken it. Returns 0, or
        the sequencer's error code and sets errorMessage. */
    int sendDirect (int ownPort, PortAddress destination, snd_seq_event_t& event, juce::String& errorMessage);

    /** The thread that delivers incoming events. */
    AlsaEventReader& getEventReader() noexcept { return *eventReader; }

    static juce::String describeError (const char* what, int errorCode);

    /** Whether a send failed because the receiving port no longer exists. */
    static bool isGoneError (int errorCode) noexcept;

private:
    AlsaSequencerClient (std::unique_ptr<AlsaSequencer> sequencer, int clientId) noexcept;
    void followAnnouncements();

    const std::unique_ptr<AlsaSequencer> sequencer;
    const int ownClientId;
    std::mutex lock;
    std::unique_ptr<AlsaEventReader> eventReader;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AlsaSequencerClient)
};
} // namespace midi
