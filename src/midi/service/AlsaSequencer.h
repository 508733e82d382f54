#pragma once

#include <juce_core/juce_core.h>

#include <alsa/asoundlib.h>

#include <poll.h>

#include <vector>

namespace midi
{
/** The calls into the ALSA sequencer that the back end makes, and nothing
    more: AlsaLibSequencer passes them to alsa-lib, and the tests put a
    scripted sequencer behind them (no machine of ours has one). The events
    themselves stay alsa-lib's, and so do the MIDI encoder and decoder.

    Every call returns what its alsa-lib namesake returns: a negative error
    code on failure. poll() is here too, so that its failure can be scripted.

    Threads: eventInput(), eventInputPending(), dropInput() and poll() belong
    to the input thread; everything else is called under the client's lock.
*/
class AlsaSequencer
{
public:
    struct PortAddress
    {
        int client = 0;
        int port = 0;

        bool operator== (const PortAddress& other) const noexcept
        {
            return client == other.client && port == other.port;
        }
    };

    /** One port of the sequencer as a query reports it. */
    struct PortRecord
    {
        juce::String clientName, portName;
        PortAddress address;
        unsigned int capabilities = 0;
        unsigned int type = 0;
    };

    virtual ~AlsaSequencer() = default;

    virtual int getClientId() = 0;
    virtual int setClientName (const char* name) = 0;
    virtual int setClientPoolInput (size_t cells) = 0;
    virtual int setInputBufferSize (size_t bytes) = 0;

    /** Every port of every client, ours and the system's included, in the
        sequencer's order. */
    virtual std::vector<PortRecord> queryPorts() = 0;

    virtual int createSimplePort (const char* name, unsigned int capabilities, unsigned int type) = 0;
    virtual int deleteSimplePort (int port) = 0;
    virtual int connectFrom (int ownPort, PortAddress source) = 0;
    virtual int connectTo (int ownPort, PortAddress destination) = 0;
    virtual int disconnectFrom (int ownPort, PortAddress source) = 0;
    virtual int disconnectTo (int ownPort, PortAddress destination) = 0;

    virtual int eventOutput (snd_seq_event_t* event) = 0;
    virtual int drainOutput() = 0;
    virtual int dropOutput() = 0;

    /** The descriptors that become readable when input arrives. */
    virtual std::vector<pollfd> getPollDescriptors() = 0;
    virtual int poll (pollfd* descriptors, nfds_t count, int timeoutMilliseconds) = 0;
    virtual int eventInput (snd_seq_event_t** event) = 0;
    virtual int eventInputPending (int fetchFromKernel) = 0;
    virtual int dropInput() = 0;
};
} // namespace midi
