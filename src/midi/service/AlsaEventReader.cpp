#include "midi/service/AlsaEventReader.h"

#include "midi/service/AlsaSequencerClient.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace midi
{
namespace
{
// Large enough for any message but SysEx, which bypasses the decoder.
constexpr size_t decoderBufferSize = 16;

// The waits after consecutive failures: doubled each time up to the longest.
constexpr int shortestBackOffMilliseconds = 20;
constexpr int longestBackOffMilliseconds = 1000;

int nextBackOff (int current) noexcept
{
    return juce::jlimit (shortestBackOffMilliseconds, longestBackOffMilliseconds, current * 2);
}

bool isDeparture (const snd_seq_event_t& event) noexcept
{
    return event.type == SND_SEQ_EVENT_PORT_EXIT || event.type == SND_SEQ_EVENT_CLIENT_EXIT;
}

juce::String describeDeparture (AlsaSequencer::PortAddress address)
{
    return "The MIDI port " + juce::String (address.client) + ":" + juce::String (address.port) +
           " went away (the device was switched off or disconnected)";
}
} // namespace

AlsaEventReader::AlsaEventReader (AlsaSequencer& s)
    : sequencer (s)
    , sequencerDescriptors (s.getPollDescriptors())
{
}

AlsaEventReader::~AlsaEventReader()
{
    if (thread.joinable())
    {
        stopEvent.signal();
        thread.join();
    }

    for (auto& entry : registrations)
        snd_midi_event_free (entry.second.decoder);
}

bool AlsaEventReader::start (juce::String& errorMessage)
{
    const std::lock_guard<std::mutex> guard (registrationLock);
    return startThreadLocked (errorMessage);
}

void AlsaEventReader::setAnnouncePort (int port)
{
    const std::lock_guard<std::mutex> guard (registrationLock);
    announcePort = port;
}

bool AlsaEventReader::addPort (int port, PortAddress source, MidiInputHandler& handler,
                               juce::String& errorMessage)
{
    snd_midi_event_t* decoder = nullptr;

    if (const auto result = snd_midi_event_new (decoderBufferSize, &decoder); result < 0)
    {
        errorMessage = AlsaSequencerClient::describeError ("Cannot create an ALSA event decoder", result);
        return false;
    }

    // Every block the handler sees must carry its own status byte.
    snd_midi_event_no_status (decoder, 1);

    const std::lock_guard<std::mutex> guard (registrationLock);

    if (! startThreadLocked (errorMessage))
    {
        snd_midi_event_free (decoder);
        return false;
    }

    registrations[port] = {&handler, decoder, source, false};
    return true;
}

void AlsaEventReader::removePort (int port)
{
    const std::lock_guard<std::mutex> guard (registrationLock);

    if (const auto found = registrations.find (port); found != registrations.end())
    {
        snd_midi_event_free (found->second.decoder);
        registrations.erase (found);
    }
}

AlsaEventReader::WatchFlag AlsaEventReader::watchPort (PortAddress address)
{
    auto flag = std::make_shared<std::atomic<bool>> (false);
    const std::lock_guard<std::mutex> guard (watchLock);
    watches.push_back ({address, flag});
    return flag;
}

void AlsaEventReader::unwatchPort (const WatchFlag& flag)
{
    const std::lock_guard<std::mutex> guard (watchLock);
    watches.erase (std::remove_if (watches.begin(), watches.end(),
                                   [&flag] (const Watch& watch) { return watch.flag == flag; }),
                   watches.end());
}

bool AlsaEventReader::startThreadLocked (juce::String& errorMessage)
{
    if (thread.joinable())
        return true;

    if (! stopEvent.isValid())
    {
        errorMessage = "Cannot open MIDI input: " + stopEvent.getCreationError();
        return false;
    }

    if (sequencerDescriptors.empty())
    {
        errorMessage = "Cannot open MIDI input: the ALSA sequencer has no descriptor to wait on";
        return false;
    }

    try
    {
        thread = std::thread ([this] { run(); });
    }
    catch (const std::system_error& e)
    {
        errorMessage = juce::String ("Cannot start the MIDI input thread: ") + e.what();
        return false;
    }

    return true;
}

void AlsaEventReader::run()
{
    auto watched = sequencerDescriptors;
    watched.push_back ({stopEvent.getDescriptor(), POLLIN, 0});
    int backOff = 0;

    for (;;)
    {
        if (backOff > 0 && waitForStop (backOff))
            return;

        for (auto& descriptor : watched)
            descriptor.revents = 0;

        if (sequencer.poll (watched.data(), watched.size(), -1) < 0)
        {
            if (errno == EINTR)
                continue;

            reportLost ("Waiting for MIDI input failed: " + juce::String (std::strerror (errno)));
            backOff = nextBackOff (backOff);
            continue;
        }

        if (watched.back().revents != 0)
            return;

        backOff = readPendingEvents() ? 0 : nextBackOff (backOff);
    }
}

bool AlsaEventReader::waitForStop (int milliseconds)
{
    pollfd stop{stopEvent.getDescriptor(), POLLIN, 0};
    return ::poll (&stop, 1, milliseconds) > 0;
}

bool AlsaEventReader::readPendingEvents()
{
    // The handle is blocking: read from the kernel once (poll() said there is
    // something), then only take what is already in the input buffer.
    do
    {
        snd_seq_event_t* event = nullptr;
        const auto result = sequencer.eventInput (&event);

        // The kernel has thrown away everything that was queued for us.
        if (result == -ENOSPC)
        {
            reportLost ("The MIDI input overflowed: incoming data was lost");
            continue;
        }

        // What is queued cannot be read (for example, an event larger than
        // the input buffer): it would block every later event, so it goes.
        if (result < 0)
        {
            sequencer.dropInput();
            reportLost (AlsaSequencerClient::describeError ("Cannot read MIDI input", result));
            return false;
        }

        if (event != nullptr)
            deliver (*event);
    } while (sequencer.eventInputPending (0) > 0);

    return true;
}

void AlsaEventReader::deliver (const snd_seq_event_t& event)
{
    const std::lock_guard<std::mutex> guard (registrationLock);

    if (event.dest.port == announcePort && event.source.client == SND_SEQ_CLIENT_SYSTEM)
    {
        handleAnnouncement (event);
        return;
    }

    const auto found = registrations.find (event.dest.port);

    if (found == registrations.end())
        return;

    auto& registration = found->second;
    const PortAddress source{event.source.client, event.source.port};

    // Another program connected to our port, or the event was meant for an
    // earlier port that had the same number.
    if (registration.gone || ! (source == registration.source))
        return;

    if (event.type == SND_SEQ_EVENT_SYSEX)
    {
        if (event.data.ext.len > 0)
            registration.handler->handleIncomingMidiBytes (
                static_cast<const juce::uint8*> (event.data.ext.ptr), static_cast<int> (event.data.ext.len));
        return;
    }

    std::array<unsigned char, decoderBufferSize> bytes;
    const auto numBytes =
        snd_midi_event_decode (registration.decoder, bytes.data(), static_cast<long> (bytes.size()), &event);

    // Events that are not MIDI (such as subscription notices) decode to nothing.
    if (numBytes > 0)
        registration.handler->handleIncomingMidiBytes (bytes.data(), static_cast<int> (numBytes));
}

void AlsaEventReader::handleAnnouncement (const snd_seq_event_t& event)
{
    // Ports that start need nothing here: connections are opened afresh for
    // each communication, by name, and find a device that came back. (Its
    // start may well be announced after we have already subscribed to it.)
    if (! isDeparture (event))
        return;

    const PortAddress address{event.data.addr.client, event.data.addr.port};
    const auto matches = [&event, address] (PortAddress used)
    { return event.type == SND_SEQ_EVENT_CLIENT_EXIT ? used.client == address.client : used == address; };

    // Outputs first: whoever the input's handler wakes must already find the
    // output to that device gone too.
    {
        const std::lock_guard<std::mutex> guard (watchLock);

        for (auto& watch : watches)
            if (matches (watch.address))
                watch.flag->store (true);
    }

    for (auto& [port, registration] : registrations)
    {
        if (! registration.gone && matches (registration.source))
        {
            registration.gone = true;
            registration.handler->handleInputDisconnected (describeDeparture (registration.source));
        }
    }
}

void AlsaEventReader::reportLost (const juce::String& reason)
{
    const std::lock_guard<std::mutex> guard (registrationLock);

    for (auto& [port, registration] : registrations)
    {
        snd_midi_event_reset_decode (registration.decoder);

        if (! registration.gone)
            registration.handler->handleInputLost (reason);
    }
}
} // namespace midi
