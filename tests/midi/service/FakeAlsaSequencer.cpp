#include "midi/service/FakeAlsaSequencer.h"

#include <cerrno>
#include <sys/eventfd.h>
#include <unistd.h>

namespace test
{
namespace
{
constexpr size_t decoderBufferSize = 16;

FakeAlsaSequencer::Bytes decode (const snd_seq_event_t& event)
{
    if (event.type == SND_SEQ_EVENT_SYSEX)
    {
        const auto* data = static_cast<const juce::uint8*> (event.data.ext.ptr);
        return {data, data + event.data.ext.len};
    }

    snd_midi_event_t* decoder = nullptr;
    snd_midi_event_new (decoderBufferSize, &decoder);
    snd_midi_event_no_status (decoder, 1);
    FakeAlsaSequencer::Bytes bytes (decoderBufferSize);
    const auto count = snd_midi_event_decode (decoder, bytes.data(), static_cast<long> (bytes.size()), &event);
    snd_midi_event_free (decoder);
    bytes.resize (static_cast<size_t> (juce::jmax (0L, count)));
    return bytes;
}
} // namespace

FakeAlsaSequencer::FakeAlsaSequencer()
    : descriptor (::eventfd (0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    clients[SND_SEQ_CLIENT_SYSTEM] = {"System",
                                      {{SND_SEQ_PORT_SYSTEM_TIMER, {"Timer", SND_SEQ_PORT_CAP_READ, 0, {}}},
                                       {SND_SEQ_PORT_SYSTEM_ANNOUNCE,
                                        {"Announce", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ, 0, {}}}}};
    clients[ownClientId] = {"Client-128", {}};
}

FakeAlsaSequencer::~FakeAlsaSequencer()
{
    ::close (descriptor);
}

//==============================================================================
int FakeAlsaSequencer::addClient (const juce::String& name, int clientId)
{
    const std::lock_guard<std::mutex> guard (lock);

    if (clientId < 0)
        for (clientId = 20; clients.count (clientId) != 0; ++clientId)
        {
        }

    clients[clientId] = {name, {}};
    announceLocked (SND_SEQ_EVENT_CLIENT_START, {clientId, 0});
    return clientId;
}

void FakeAlsaSequencer::addPort (PortAddress address, const juce::String& name, unsigned int capabilities,
                                 Receiver receiver)
{
    const std::lock_guard<std::mutex> guard (lock);
    clients[address.client].ports[address.port] = {name, capabilities, SND_SEQ_PORT_TYPE_MIDI_GENERIC,
                                                   std::move (receiver)};
    announceLocked (SND_SEQ_EVENT_PORT_START, address);
}

void FakeAlsaSequencer::removePort (PortAddress address, bool announce)
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto client = clients.find (address.client);
    // As the kernel does, a port's exit is announced once: removing what is
    // already gone announces nothing, which a later connection could take
    // for its own port leaving.
    const auto existed = client != clients.end() && client->second.ports.erase (address.port) > 0;
    removeSubscriptionsLocked ([address] (PortAddress used) { return used == address; });
    if (announce && existed)
        announceLocked (SND_SEQ_EVENT_PORT_EXIT, address);
}

void FakeAlsaSequencer::removeClient (int clientId, bool announce)
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto existed = clients.erase (clientId) > 0;
    removeSubscriptionsLocked ([clientId] (PortAddress used) { return used.client == clientId; });
    if (announce && existed)
        announceLocked (SND_SEQ_EVENT_CLIENT_EXIT, {clientId, 0});
}

void FakeAlsaSequencer::sendFrom (PortAddress source, const Bytes& bytes, size_t sysExChunkSize)
{
    std::vector<Delivery> deliveries;

    {
        const std::lock_guard<std::mutex> guard (lock);

        for (auto& stored : encode (source, bytes, sysExChunkSize))
        {
            snd_seq_ev_set_subs (&stored.event);
            routeLocked (stored, deliveries);
        }
    }

    for (auto& [receiver, received] : deliveries)
        receiver (received);
}

void FakeAlsaSequencer::sendTo (PortAddress source, int ownPort, const Bytes& bytes)
{
    const std::lock_guard<std::mutex> guard (lock);

    for (auto& stored : encode (source, bytes, 0))
    {
        snd_seq_ev_set_dest (&stored.event, ownClientId, static_cast<unsigned char> (ownPort));
        queueLocked (std::move (stored));
    }
}

void FakeAlsaSequencer::queueOverrun()
{
    const std::lock_guard<std::mutex> guard (lock);
    StoredEvent marker;
    marker.error = -ENOSPC;
    queueLocked (std::move (marker));
}

void FakeAlsaSequencer::failEveryRead (int error)
{
    const std::lock_guard<std::mutex> guard (lock);
    persistentReadError = error;
    updateReadableLocked();
}

void FakeAlsaSequencer::failPolls (int count, int error)
{
    const std::lock_guard<std::mutex> guard (lock);
    pollFailures = count;
    pollError = error;
}

bool FakeAlsaSequencer::isSubscribed (PortAddress sender, PortAddress receiver) const
{
    const std::lock_guard<std::mutex> guard (lock);
    return subscriptions.count ({key (sender), key (receiver)}) != 0;
}

bool FakeAlsaSequencer::hasPort (PortAddress address) const
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto client = clients.find (address.client);
    return client != clients.end() && client->second.ports.count (address.port) != 0;
}

unsigned int FakeAlsaSequencer::getCapabilities (PortAddress address) const
{
    const std::lock_guard<std::mutex> guard (lock);
    return clients.at (address.client).ports.at (address.port).capabilities;
}

std::vector<int> FakeAlsaSequencer::getOwnPorts() const
{
    const std::lock_guard<std::mutex> guard (lock);
    std::vector<int> ports;

    for (const auto& entry : clients.at (ownClientId).ports)
        ports.push_back (entry.first);

    return ports;
}

size_t FakeAlsaSequencer::getInputBufferSize() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return inputBufferSize;
}

int FakeAlsaSequencer::getNumReads() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return numReads;
}

int FakeAlsaSequencer::getNumPolls() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return numPolls;
}

int FakeAlsaSequencer::getNumDrops() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return numDrops;
}

int FakeAlsaSequencer::getNumEventsOutput() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return numEventsOutput;
}

int FakeAlsaSequencer::getNumSentToSubscribers() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return numSentToSubscribers;
}

//==============================================================================
int FakeAlsaSequencer::setClientName (const char* name)
{
    const std::lock_guard<std::mutex> guard (lock);
    clients[ownClientId].name = juce::String::fromUTF8 (name);
    return 0;
}

int FakeAlsaSequencer::setClientPoolInput (size_t)
{
    return 0;
}

int FakeAlsaSequencer::setInputBufferSize (size_t bytes)
{
    const std::lock_guard<std::mutex> guard (lock);
    inputBufferSize = bytes;
    return 0;
}

std::vector<midi::AlsaSequencer::PortRecord> FakeAlsaSequencer::queryPorts()
{
    const std::lock_guard<std::mutex> guard (lock);
    std::vector<PortRecord> records;

    for (const auto& [clientId, client] : clients)
        for (const auto& [portId, port] : client.ports)
            records.push_back ({client.name, port.name, {clientId, portId}, port.capabilities, port.type});

    return records;
}

int FakeAlsaSequencer::createSimplePort (const char* name, unsigned int capabilities, unsigned int type)
{
    const std::lock_guard<std::mutex> guard (lock);
    auto& ports = clients[ownClientId].ports;

    // Like the kernel, the lowest free number: numbers are reused.
    int port = 0;

    while (ports.count (port) != 0)
        ++port;

    ports[port] = {juce::String::fromUTF8 (name), capabilities, type, {}};
    return port;
}

int FakeAlsaSequencer::deleteSimplePort (int port)
{
    const std::lock_guard<std::mutex> guard (lock);

    if (clients[ownClientId].ports.erase (port) == 0)
        return -ENOENT;

    removeSubscriptionsLocked ([port] (PortAddress used) { return used == PortAddress{ownClientId, port}; });
    return 0;
}

int FakeAlsaSequencer::connectFrom (int ownPort, PortAddress source)
{
    const std::lock_guard<std::mutex> guard (lock);

    if (findPortLocked (source) == nullptr || findPortLocked ({ownClientId, ownPort}) == nullptr)
        return -ENOENT;

    subscriptions.insert ({key (source), {ownClientId, ownPort}});
    return 0;
}

int FakeAlsaSequencer::connectTo (int ownPort, PortAddress destination)
{
    const std::lock_guard<std::mutex> guard (lock);

    if (findPortLocked (destination) == nullptr || findPortLocked ({ownClientId, ownPort}) == nullptr)
        return -ENOENT;

    subscriptions.insert ({{ownClientId, ownPort}, key (destination)});
    return 0;
}

int FakeAlsaSequencer::disconnectFrom (int ownPort, PortAddress source)
{
    const std::lock_guard<std::mutex> guard (lock);
    return subscriptions.erase ({key (source), {ownClientId, ownPort}}) != 0 ? 0 : -ENOENT;
}

int FakeAlsaSequencer::disconnectTo (int ownPort, PortAddress destination)
{
    const std::lock_guard<std::mutex> guard (lock);
    return subscriptions.erase ({{ownClientId, ownPort}, key (destination)}) != 0 ? 0 : -ENOENT;
}

int FakeAlsaSequencer::eventOutput (snd_seq_event_t* event)
{
    const std::lock_guard<std::mutex> guard (lock);
    output.push_back (store (*event));
    ++numEventsOutput;

    // The kernel fills in the sender's client.
    output.back().event.source.client = ownClientId;
    return static_cast<int> (output.size());
}

int FakeAlsaSequencer::drainOutput()
{
    std::vector<Delivery> deliveries;
    int result = 0;

    {
        const std::lock_guard<std::mutex> guard (lock);

        while (! output.empty() && result == 0)
        {
            const auto& stored = output.front();

            if (stored.event.dest.client == SND_SEQ_ADDRESS_SUBSCRIBERS)
            {
                ++numSentToSubscribers;
                routeLocked (stored, deliveries);
            }
            else if (findPortLocked ({stored.event.dest.client, stored.event.dest.port}) == nullptr)
            {
                result = -ENOENT;
                break;
            }
            else
            {
                deliverLocked (stored, {stored.event.dest.client, stored.event.dest.port}, deliveries);
            }

            output.erase (output.begin());
        }
    }

    for (auto& [receiver, received] : deliveries)
        receiver (received);

    return result;
}

int FakeAlsaSequencer::dropOutput()
{
    const std::lock_guard<std::mutex> guard (lock);
    output.clear();
    return 0;
}

std::vector<pollfd> FakeAlsaSequencer::getPollDescriptors()
{
    return {{descriptor, POLLIN, 0}};
}

int FakeAlsaSequencer::poll (pollfd* descriptors, nfds_t count, int timeoutMilliseconds)
{
    {
        const std::lock_guard<std::mutex> guard (lock);
        ++numPolls;

        if (pollFailures > 0)
        {
            --pollFailures;
            errno = pollError;
            return -1;
        }
    }

    return ::poll (descriptors, count, timeoutMilliseconds);
}

int FakeAlsaSequencer::eventInput (snd_seq_event_t** event)
{
    const std::lock_guard<std::mutex> guard (lock);
    ++numReads;
    *event = nullptr;

    if (persistentReadError != 0)
        return persistentReadError;

    if (input.empty())
        return -EAGAIN;

    // alsa-lib reads whole events into its input buffer: one that does not
    // fit stays in the kernel, and so does everything behind it.
    if (sizeof (snd_seq_event_t) + input.front().data.size() > inputBufferSize)
        return -EAGAIN;

    current = std::move (input.front());
    input.pop_front();
    updateReadableLocked();

    if (current.error != 0)
        return current.error;

    if (current.event.type == SND_SEQ_EVENT_SYSEX)
        current.event.data.ext.ptr = current.data.data();

    *event = &current.event;
    return static_cast<int> (input.size()) + 1;
}

int FakeAlsaSequencer::eventInputPending (int)
{
    const std::lock_guard<std::mutex> guard (lock);
    return persistentReadError != 0 ? 0 : static_cast<int> (input.size());
}

int FakeAlsaSequencer::dropInput()
{
    const std::lock_guard<std::mutex> guard (lock);
    ++numDrops;
    input.clear();
    updateReadableLocked();
    return 0;
}

//==============================================================================
FakeAlsaSequencer::StoredEvent FakeAlsaSequencer::store (const snd_seq_event_t& event)
{
    StoredEvent stored;
    stored.event = event;

    if (event.type == SND_SEQ_EVENT_SYSEX)
    {
        const auto* data = static_cast<const juce::uint8*> (event.data.ext.ptr);
        stored.data.assign (data, data + event.data.ext.len);
        stored.event.data.ext.ptr = nullptr;
    }

    return stored;
}

FakeAlsaSequencer::Port* FakeAlsaSequencer::findPortLocked (PortAddress address)
{
    const auto client = clients.find (address.client);

    if (client == clients.end())
        return nullptr;

    const auto port = client->second.ports.find (address.port);
    return port != client->second.ports.end() ? &port->second : nullptr;
}

void FakeAlsaSequencer::announceLocked (int type, PortAddress address)
{
    StoredEvent stored;
    stored.event.type = static_cast<snd_seq_event_type_t> (type);
    stored.event.source = {SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE};
    stored.event.data.addr = {static_cast<unsigned char> (address.client),
                              static_cast<unsigned char> (address.port)};
    std::vector<Delivery> unused;
    routeLocked (stored, unused);
}

void FakeAlsaSequencer::queueLocked (StoredEvent stored)
{
    input.push_back (std::move (stored));
    updateReadableLocked();
}

void FakeAlsaSequencer::routeLocked (const StoredEvent& stored, std::vector<Delivery>& deliveries)
{
    const std::pair<int, int> source{stored.event.source.client, stored.event.source.port};

    for (const auto& subscription : subscriptions)
        if (subscription.first == source)
            deliverLocked (stored, {subscription.second.first, subscription.second.second}, deliveries);
}

void FakeAlsaSequencer::deliverLocked (const StoredEvent& stored, PortAddress destination,
                                       std::vector<Delivery>& deliveries)
{
    if (destination.client == ownClientId)
    {
        auto copy = stored;
        snd_seq_ev_set_dest (&copy.event, static_cast<unsigned char> (destination.client),
                             static_cast<unsigned char> (destination.port));
        queueLocked (std::move (copy));
        return;
    }

    if (auto* port = findPortLocked (destination); port != nullptr && port->receiver)
    {
        auto event = stored.event;
        event.data.ext.ptr = const_cast<juce::uint8*> (stored.data.data());
        deliveries.emplace_back (port->receiver, decode (event));
    }
}

void FakeAlsaSequencer::removeSubscriptionsLocked (const std::function<bool (PortAddress)>& involves)
{
    for (auto it = subscriptions.begin(); it != subscriptions.end();)
    {
        const PortAddress sender{it->first.first, it->first.second};
        const PortAddress receiver{it->second.first, it->second.second};
        it = involves (sender) || involves (receiver) ? subscriptions.erase (it) : std::next (it);
    }
}

std::vector<FakeAlsaSequencer::StoredEvent> FakeAlsaSequencer::encode (PortAddress source, const Bytes& bytes,
                                                                      size_t sysExChunkSize)
{
    std::vector<StoredEvent> events;
    snd_midi_event_t* encoder = nullptr;
    snd_midi_event_new (decoderBufferSize, &encoder);
    // A call that starts with data bytes carries the rest of a SysEx message.
    bool inSysEx = ! bytes.empty() && bytes[0] < 0x80;

    const auto addEvent = [&events, source] (snd_seq_event_t event, Bytes data)
    {
        StoredEvent stored;
        stored.event = event;
        stored.event.source = {static_cast<unsigned char> (source.client),
                               static_cast<unsigned char> (source.port)};
        stored.data = std::move (data);
        events.push_back (std::move (stored));
    };

    for (size_t i = 0; i < bytes.size();)
    {
        snd_seq_event_t event;
        snd_seq_ev_clear (&event);

        if (bytes[i] == 0xf0 || (inSysEx && (bytes[i] < 0x80 || bytes[i] == 0xf7)))
        {
            const auto limit = sysExChunkSize == 0 ? bytes.size() : i + sysExChunkSize;
            auto end = i + 1;

            if (bytes[i] != 0xf7)
            {
                while (end < bytes.size() && end < limit && bytes[end] < 0x80)
                    ++end;

                if (end < bytes.size() && end < limit && bytes[end] == 0xf7)
                    ++end;
            }

            inSysEx = bytes[end - 1] != 0xf7;
            Bytes data (bytes.begin() + static_cast<long> (i), bytes.begin() + static_cast<long> (end));
            snd_seq_ev_set_sysex (&event, static_cast<unsigned int> (data.size()), nullptr);
            addEvent (event, std::move (data));
            i = end;
            continue;
        }

        inSysEx = false;

        if (snd_midi_event_encode_byte (encoder, bytes[i++], &event) > 0 && event.type != SND_SEQ_EVENT_NONE)
            addEvent (event, {});
    }

    snd_midi_event_free (encoder);
    return events;
}

void FakeAlsaSequencer::updateReadableLocked()
{
    const bool shouldBeReadable = ! input.empty() || persistentReadError != 0;

    if (shouldBeReadable == readable)
        return;

    if (shouldBeReadable)
    {
        const eventfd_t one = 1;
        ::write (descriptor, &one, sizeof (one));
    }
    else
    {
        eventfd_t value = 0;
        ::read (descriptor, &value, sizeof (value));
    }

    readable = shouldBeReadable;
}
} // namespace test
