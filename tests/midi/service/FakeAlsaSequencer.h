#pragma once

#include "midi/service/AlsaSequencer.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace test
{
/** A scripted ALSA sequencer for the back end's tests: no machine of ours
    has a real one. It shows the system client (0, with its announce port
    0:1), our client (128) and whatever clients and ports the test adds, and
    behaves as the kernel and alsa-lib do where the back end depends on it:

    - an event sent to a port that does not exist fails with -ENOENT;
    - events from a port go to the ports subscribed to it; ports and clients
      coming and going are announced on 0:1;
    - an event larger than the input buffer cannot be read: every read fails
      with -EAGAIN, the descriptor staying readable, until the input is dropped;
    - input faults (an overflow, a read error that persists) and poll()
      failures are queued by the test, in order with the events.

    The MIDI bytes of the devices go through alsa-lib's real encoder and
    decoder. A device port's receiver is called on the thread that sent,
    without the fake's lock held. Thread-safe.
*/
class FakeAlsaSequencer final : public midi::AlsaSequencer
{
public:
    using Bytes = std::vector<juce::uint8>;
    using Receiver = std::function<void (const Bytes&)>;

    static constexpr int ownClientId = 128;

    /** alsa-lib's input buffer until the client sets another size. */
    static constexpr size_t defaultInputBufferSize = 500 * sizeof (snd_seq_event_t);

    FakeAlsaSequencer();
    ~FakeAlsaSequencer() override;

    //==============================================================================
    // The test's side: the rest of the system.

    /** Announces the client's arrival; clientId -1 takes the next free number. */
    int addClient (const juce::String& name, int clientId = -1);

    /** A MIDI port; receiver (if any) gets the raw bytes of events sent to it. */
    void addPort (PortAddress address, const juce::String& name, unsigned int capabilities,
                  Receiver receiver = {});

    /** announce false: the departure's announcement is lost (in an overflow). */
    void removePort (PortAddress address, bool announce = true);

    /** The client and all its ports go, as when a USB device is unplugged. */
    void removeClient (int clientId, bool announce = true);

    /** Bytes from a port to every port subscribed to it: a short message
        each, or SysEx bytes as events of up to sysExChunkSize bytes (0: the
        whole run in one event). */
    void sendFrom (PortAddress source, const Bytes& bytes, size_t sysExChunkSize = 0);

    /** Bytes from source straight to one of our ports, subscribed or not. */
    void sendTo (PortAddress source, int ownPort, const Bytes& bytes);

    /** The next read, after what is queued now, fails with -ENOSPC (the
        kernel threw the queue away). */
    void queueOverrun();

    /** Every read fails with error from now on, the descriptor readable. */
    void failEveryRead (int error);

    /** The next count poll() calls fail with error. */
    void failPolls (int count, int error);

    bool isSubscribed (PortAddress sender, PortAddress receiver) const;
    bool hasPort (PortAddress address) const;
    unsigned int getCapabilities (PortAddress address) const;
    std::vector<int> getOwnPorts() const;

    size_t getInputBufferSize() const;
    int getNumReads() const;
    int getNumPolls() const;
    int getNumDrops() const;

    /** Events our client has handed over for sending. */
    int getNumEventsOutput() const;

    /** Events sent to subscribers instead of to a port. */
    int getNumSentToSubscribers() const;

    //==============================================================================
    // The back end's side.

    int getClientId() override { return ownClientId; }
    int setClientName (const char* name) override;
    int setClientPoolInput (size_t cells) override;
    int setInputBufferSize (size_t bytes) override;
    std::vector<PortRecord> queryPorts() override;

    int createSimplePort (const char* name, unsigned int capabilities, unsigned int type) override;
    int deleteSimplePort (int port) override;
    int connectFrom (int ownPort, PortAddress source) override;
    int connectTo (int ownPort, PortAddress destination) override;
    int disconnectFrom (int ownPort, PortAddress source) override;
    int disconnectTo (int ownPort, PortAddress destination) override;

    int eventOutput (snd_seq_event_t* event) override;
    int drainOutput() override;
    int dropOutput() override;

    std::vector<pollfd> getPollDescriptors() override;
    int poll (pollfd* descriptors, nfds_t count, int timeoutMilliseconds) override;
    int eventInput (snd_seq_event_t** event) override;
    int eventInputPending (int fetchFromKernel) override;
    int dropInput() override;

private:
    struct Port
    {
        juce::String name;
        unsigned int capabilities = 0;
        unsigned int type = 0;
        Receiver receiver;
    };

    struct Client
    {
        juce::String name;
        std::map<int, Port> ports;
    };

    /** An event with its own copy of any SysEx bytes, or a read error. */
    struct StoredEvent
    {
        snd_seq_event_t event{};
        Bytes data;
        int error = 0;
    };

    using Subscription = std::pair<std::pair<int, int>, std::pair<int, int>>;
    using Delivery = std::pair<Receiver, Bytes>;

    static std::pair<int, int> key (PortAddress address) noexcept { return {address.client, address.port}; }
    static StoredEvent store (const snd_seq_event_t& event);

    Port* findPortLocked (PortAddress address);
    void announceLocked (int type, PortAddress address);
    void queueLocked (StoredEvent stored);
    void routeLocked (const StoredEvent& stored, std::vector<Delivery>& deliveries);
    void deliverLocked (const StoredEvent& stored, PortAddress destination, std::vector<Delivery>& deliveries);
    void removeSubscriptionsLocked (const std::function<bool (PortAddress)>& involves);
    std::vector<StoredEvent> encode (PortAddress source, const Bytes& bytes, size_t sysExChunkSize);
    void updateReadableLocked();

    mutable std::mutex lock;
    std::map<int, Client> clients;
    std::set<Subscription> subscriptions;
    std::deque<StoredEvent> input;
    StoredEvent current;
    std::vector<StoredEvent> output;

    size_t inputBufferSize = defaultInputBufferSize;
    int persistentReadError = 0;
    int pollFailures = 0, pollError = 0;
    int numReads = 0, numPolls = 0, numDrops = 0, numSentToSubscribers = 0, numEventsOutput = 0;

    int descriptor = -1;
    bool readable = false;

    JUCE_DECLARE_NON_COPYABLE (FakeAlsaSequencer)
};
} // namespace test
