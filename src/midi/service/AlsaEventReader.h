#pragma once

#include "base/WakeUpEvent.h"
#include "midi/service/AlsaSequencer.h"
#include "midi/service/MidiInputHandler.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace midi
{
/** The thread that reads a sequencer client's incoming events and hands
    each one, as raw MIDI bytes, to the handler of the port it arrived at.

    All input ports of a client share this thread, because the sequencer
    queues every incoming event in one place per client. A SysEx message
    comes in pieces (the sequencer cuts long ones into chunks); each piece is
    handed on as one block, unchanged. Only events from the port a connection
    subscribed to are delivered: anyone may connect to our ports.

    The system's announcements (ports and clients coming and going) arrive at
    the announce port; when a port we read from or write to goes away, its
    handler hears of it and its watch flag is raised.

    Lost input (an overflow, a failed read or poll) is reported to every
    handler; after a failure the thread waits a little longer each time
    before trying again, so a fault that persists costs no CPU. The thread
    sleeps in poll() on the sequencer's descriptors and a wake-up event.
*/
class AlsaEventReader final
{
public:
    using PortAddress = AlsaSequencer::PortAddress;
    using WatchFlag = std::shared_ptr<std::atomic<bool>>;

    /** Takes the sequencer's descriptors; the caller must hold the client's lock. */
    explicit AlsaEventReader (AlsaSequencer& sequencer);

    /** Stops and joins the thread. */
    ~AlsaEventReader();

    /** Starts the thread (once); false and errorMessage when it cannot run. */
    bool start (juce::String& errorMessage);

    /** The port of ours that the system's announce port is connected to. */
    void setAnnouncePort (int port);

    /** Starts delivering events that arrive at the port from source to
        handler. Returns false and sets errorMessage when the thread cannot run. */
    bool addPort (int port, PortAddress source, MidiInputHandler& handler, juce::String& errorMessage);

    /** Once this returns, the port's handler is never called again. Must not
        be called from inside a handler. */
    void removePort (int port);

    /** A flag raised when the port at address goes away. */
    WatchFlag watchPort (PortAddress address);
    void unwatchPort (const WatchFlag& flag);

private:
    struct Registration
    {
        MidiInputHandler* handler = nullptr;
        snd_midi_event_t* decoder = nullptr;
        PortAddress source;
        bool gone = false;
    };

    struct Watch
    {
        PortAddress address;
        WatchFlag flag;
    };

    bool startThreadLocked (juce::String& errorMessage);
    void run();
    bool waitForStop (int milliseconds);
    bool readPendingEvents();
    void deliver (const snd_seq_event_t& event);
    void handleAnnouncement (const snd_seq_event_t& event);
    void reportLost (const juce::String& reason);

    AlsaSequencer& sequencer;
    std::vector<pollfd> sequencerDescriptors;
    WakeUpEvent stopEvent;

    std::mutex registrationLock;
    std::map<int, Registration> registrations;

    // A lock of its own, taken inside the registration lock and never
    // around anything else: output connections are opened and closed under
    // the port object's lock, which a handler may take.
    std::mutex watchLock;
    std::vector<Watch> watches;
    int announcePort = -1;
    std::thread thread;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AlsaEventReader)
};
} // namespace midi
