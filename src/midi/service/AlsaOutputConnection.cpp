#include "midi/service/AlsaOutputConnection.h"

#include <algorithm>
#include <thread>

namespace midi
{
namespace
{
// What may go out at once after a pause: well within the 4 KB that the
// kernel's MIDI device buffers usually hold.
constexpr size_t burstBytes = 1024;

// Large enough for any message the encoder builds: SysEx bypasses it.
constexpr size_t encoderBufferSize = 16;

bool isRealTime (juce::uint8 byte) noexcept
{
    return byte >= 0xf8;
}

/** How many of the bytes belong to the SysEx run that starts them: up to the
    F7, a status byte or the chunk size, whichever comes first. */
long lengthOfSysExRun (const juce::uint8* bytes, long numBytes, bool& endsMessage) noexcept
{
    endsMessage = bytes[0] == 0xf7;
    long length = 1;

    while (! endsMessage && length < numBytes && length < AlsaOutputConnection::sysExChunkSize)
    {
        const auto byte = bytes[length];

        if (byte >= 0x80 && byte != 0xf7)
            break;

        ++length;
        endsMessage = byte == 0xf7;
    }

    return length;
}
} // namespace

std::unique_ptr<AlsaOutputConnection>
AlsaOutputConnection::open (std::shared_ptr<AlsaSequencerClient> client,
                            const AlsaSequencerClient::PortInfo& destination, int bytesPerSecond,
                            juce::String& errorMessage)
{
    const auto ownPort = client->createPort (
        "output to " + destination.name, SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ, errorMessage);

    if (ownPort < 0)
        return nullptr;

    std::unique_ptr<AlsaOutputConnection> connection (
        new AlsaOutputConnection (client, ownPort, destination, bytesPerSecond));

    if (const auto result = snd_midi_event_new (encoderBufferSize, &connection->encoder); result < 0)
    {
        connection->encoder = nullptr;
        errorMessage = AlsaSequencerClient::describeError ("Cannot create an ALSA event encoder", result);
        return nullptr;
    }

    // The subscription shows the connection in other programs' views; the
    // events themselves go to the port directly.
    connection->subscribed = client->connectTo (ownPort, destination.address, errorMessage);

    if (! connection->subscribed)
        return nullptr;

    return connection;
}

AlsaOutputConnection::AlsaOutputConnection (std::shared_ptr<AlsaSequencerClient> c, int port,
                                            AlsaSequencerClient::PortInfo destinationPort,
                                            int rate) noexcept
    : client (std::move (c))
    , ownPort (port)
    , destination (std::move (destinationPort))
    , bytesPerSecond (rate)
    , destinationGone (client->getEventReader().watchPort (destination.address))
    , nextChunkTime (Clock::now())
{
}

AlsaOutputConnection::~AlsaOutputConnection()
{
    client->getEventReader().unwatchPort (destinationGone);

    if (subscribed)
        client->disconnectTo (ownPort, destination.address);

    client->deletePort (ownPort);

    if (encoder != nullptr)
        snd_midi_event_free (encoder);
}

bool AlsaOutputConnection::send (const juce::uint8* bytes, int numBytes)
{
    if (numBytes < 0 || (numBytes > 0 && bytes == nullptr))
        return false;

    const std::lock_guard<std::mutex> guard (sendLock);
    lastError.clear();

    if (disconnected || destinationGone->load())
    {
        disconnected = true;
        lastError = "The MIDI port " + destination.name + " went away (the device was switched off or disconnected)";
        return false;
    }

    return sendBytes (bytes, numBytes);
}

bool AlsaOutputConnection::sendBytes (const juce::uint8* bytes, long remaining)
{
    while (remaining > 0)
    {
        const auto first = bytes[0];

        // Any status byte but real-time and F7 ends an unfinished SysEx message.
        if (inSysEx && first >= 0x80 && first != 0xf7 && ! isRealTime (first))
            inSysEx = false;

        long consumed = 0;

        if (! isRealTime (first) && (inSysEx || first == 0xf0))
            consumed = sendSysExBytes (bytes, remaining);
        else if (! sendShortBytes (bytes, remaining, consumed))
            consumed = -1;

        if (consumed <= 0)
            return false;

        bytes += consumed;
        remaining -= consumed;
    }

    return true;
}

long AlsaOutputConnection::sendSysExBytes (const juce::uint8* bytes, long numBytes)
{
    if (! inSysEx)
        snd_midi_event_reset_encode (encoder);

    bool endsMessage = false;
    const auto length = lengthOfSysExRun (bytes, numBytes, endsMessage);
    inSysEx = ! endsMessage;

    snd_seq_event_t event;
    snd_seq_ev_clear (&event);
    snd_seq_ev_set_sysex (&event, static_cast<unsigned int> (length), const_cast<juce::uint8*> (bytes));
    return sendEvent (event) ? length : -1;
}

bool AlsaOutputConnection::sendShortBytes (const juce::uint8* bytes, long numBytes, long& consumed)
{
    // One byte at a time, so that the encoder never reads into a SysEx
    // message that follows; it keeps an incomplete message between calls.
    while (consumed < numBytes && (consumed == 0 || bytes[consumed] != 0xf0))
    {
        snd_seq_event_t event;
        snd_seq_ev_clear (&event);
        const auto result = snd_midi_event_encode_byte (encoder, bytes[consumed++], &event);

        if (result < 0)
        {
            lastError = AlsaSequencerClient::describeError ("Cannot encode MIDI bytes for ALSA", result);
            snd_midi_event_reset_encode (encoder);
            return false;
        }

        if (result > 0 && event.type != SND_SEQ_EVENT_NONE)
            return sendEvent (event);
    }

    return true;
}

bool AlsaOutputConnection::sendEvent (snd_seq_event_t& event)
{
    if (event.type == SND_SEQ_EVENT_SYSEX)
        waitForTurn (event.data.ext.len);

    const auto result = client->sendDirect (ownPort, destination.address, event, lastError);

    if (AlsaSequencerClient::isGoneError (result))
        disconnected = true;

    return result == 0;
}

void AlsaOutputConnection::waitForTurn (size_t numBytes)
{
    if (bytesPerSecond <= 0)
        return;

    const auto durationOf = [this] (size_t count)
    {
        return std::chrono::duration_cast<Clock::duration> (
            std::chrono::duration<double> (static_cast<double> (count) / bytesPerSecond));
    };

    const auto now = Clock::now();
    nextChunkTime = std::max (nextChunkTime, now - durationOf (burstBytes));

    if (nextChunkTime > now)
        std::this_thread::sleep_until (nextChunkTime);

    nextChunkTime += durationOf (numBytes);
}

juce::String AlsaOutputConnection::getLastError() const
{
    const std::lock_guard<std::mutex> guard (sendLock);
    return lastError;
}

bool AlsaOutputConnection::isDisconnected() const
{
    const std::lock_guard<std::mutex> guard (sendLock);
    return disconnected || destinationGone->load();
}
} // namespace midi
