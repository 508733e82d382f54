#include "midi/service/AlsaSequencerClient.h"

#include "midi/service/AlsaEventReader.h"
#include "midi/service/AlsaLibSequencer.h"

#include <cerrno>
#include <map>

namespace midi
{
namespace
{
// Sequencer ports that carry MIDI: hardware and software MIDI ports and other
// programs' ports. This leaves out the timer and announcement ports and ports
// that only take audio samples or synthesizer-specific events.
constexpr unsigned int midiPortTypes = SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION;

// A SysEx dump arrives as many events at once; the largest input pool the
// kernel grants keeps them from overflowing while the handler works.
constexpr size_t inputPoolEvents = 2000;

// The kernel may queue one event whose data fills the whole pool; the input
// buffer must hold it, or reading would fail for ever. alsa-lib's default
// holds about 14 KB.
constexpr size_t inputBufferBytes = inputPoolEvents * sizeof (snd_seq_event_t);

bool isListedPort (const AlsaSequencer::PortRecord& port, unsigned int requiredCapabilities)
{
    return (port.capabilities & requiredCapabilities) == requiredCapabilities &&
           (port.capabilities & SND_SEQ_PORT_CAP_NO_EXPORT) == 0 && (port.type & midiPortTypes) != 0;
}

void addNumbersToSharedNames (std::vector<AlsaSequencerClient::PortInfo>& ports)
{
    std::map<juce::String, int> uses;

    for (const auto& port : ports)
        ++uses[port.name];

    for (auto& port : ports)
        if (uses[port.name] > 1)
            port.name << " " << port.address.client << ":" << port.address.port;
}
} // namespace

std::shared_ptr<AlsaSequencerClient> AlsaSequencerClient::open (const juce::String& clientName,
                                                                juce::String& errorMessage)
{
    auto sequencer = AlsaLibSequencer::open (errorMessage);
    return sequencer != nullptr ? create (std::move (sequencer), clientName, errorMessage) : nullptr;
}

std::shared_ptr<AlsaSequencerClient> AlsaSequencerClient::create (std::unique_ptr<AlsaSequencer> sequencer,
                                                                  const juce::String& clientName,
                                                                  juce::String& errorMessage)
{
    const auto clientId = sequencer->getClientId();

    if (clientId < 0)
    {
        errorMessage = describeError ("Cannot identify the ALSA sequencer client", clientId);
        return nullptr;
    }

    if (const auto result = sequencer->setClientName (clientName.toRawUTF8()); result < 0)
    {
        DBG (describeError ("Cannot name the ALSA sequencer client", result));
    }

    // Without the larger pool input still works, only long dumps may overflow.
    if (const auto result = sequencer->setClientPoolInput (inputPoolEvents); result < 0)
    {
        DBG (describeError ("Cannot enlarge the ALSA input pool", result));
    }

    // Before anything is read: resizing drops what the buffer holds.
    if (const auto result = sequencer->setInputBufferSize (inputBufferBytes); result < 0)
    {
        DBG (describeError ("Cannot enlarge the ALSA input buffer", result));
    }

    std::shared_ptr<AlsaSequencerClient> client (new AlsaSequencerClient (std::move (sequencer), clientId));
    client->followAnnouncements();
    return client;
}

AlsaSequencerClient::AlsaSequencerClient (std::unique_ptr<AlsaSequencer> s, int clientId) noexcept
    : sequencer (std::move (s))
    , ownClientId (clientId)
    , eventReader (std::make_unique<AlsaEventReader> (*sequencer))
{
}

AlsaSequencerClient::~AlsaSequencerClient()
{
    eventReader.reset();
}

void AlsaSequencerClient::followAnnouncements()
{
    // Without announcements everything still works, except that a device
    // switched off is only noticed when sending to it fails.
    juce::String error;
    const auto port = createPort ("announcements", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE, error);

    if (port >= 0)
    {
        eventReader->setAnnouncePort (port);

        if (! connectFrom (port, {SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE}, error))
            deletePort (port);
    }

    // The announcements must be read even while no input is open, or they
    // would fill the input pool.
    if (error.isEmpty())
        eventReader->start (error);

    if (error.isNotEmpty())
    {
        DBG ("Cannot follow the ALSA sequencer's announcements: " + error);
    }
}

std::vector<AlsaSequencerClient::PortInfo> AlsaSequencerClient::listPorts (unsigned int requiredCapabilities)
{
    std::vector<PortInfo> ports;
    const std::lock_guard<std::mutex> guard (lock);

    for (const auto& port : sequencer->queryPorts())
    {
        const auto clientId = port.address.client;

        if (clientId != SND_SEQ_CLIENT_SYSTEM && clientId != ownClientId &&
            isListedPort (port, requiredCapabilities))
            ports.push_back ({port.clientName + ":" + port.portName, port.clientName, port.address});
    }

    addNumbersToSharedNames (ports);
    return ports;
}

int AlsaSequencerClient::createPort (const juce::String& name, unsigned int capabilities,
                                     juce::String& errorMessage)
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto port = sequencer->createSimplePort (
        name.toRawUTF8(), capabilities | SND_SEQ_PORT_CAP_NO_EXPORT, midiPortTypes);

    if (port < 0)
    {
        errorMessage = describeError ("Cannot create an ALSA sequencer port", port);
        return -1;
    }

    return port;
}

void AlsaSequencerClient::deletePort (int port)
{
    const std::lock_guard<std::mutex> guard (lock);

    if (const auto result = sequencer->deleteSimplePort (port); result < 0)
    {
        DBG (describeError ("Cannot delete an ALSA sequencer port", result));
    }
}

bool AlsaSequencerClient::connectFrom (int ownPort, PortAddress source, juce::String& errorMessage)
{
    const std::lock_guard<std::mutex> guard (lock);

    if (const auto result = sequencer->connectFrom (ownPort, source); result < 0)
    {
        errorMessage = describeError ("Cannot subscribe to the ALSA input port", result);
        return false;
    }

    return true;
}

bool AlsaSequencerClient::connectTo (int ownPort, PortAddress destination, juce::String& errorMessage)
{
    const std::lock_guard<std::mutex> guard (lock);

    if (const auto result = sequencer->connectTo (ownPort, destination); result < 0)
    {
        errorMessage = describeError ("Cannot subscribe to the ALSA output port", result);
        return false;
    }

    return true;
}

void AlsaSequencerClient::disconnectFrom (int ownPort, PortAddress source)
{
    const std::lock_guard<std::mutex> guard (lock);

    // Fails harmlessly when the other side has already gone away.
    if (const auto result = sequencer->disconnectFrom (ownPort, source); result < 0)
    {
        DBG (describeError ("Cannot unsubscribe from the ALSA input port", result));
    }
}

void AlsaSequencerClient::disconnectTo (int ownPort, PortAddress destination)
{
    const std::lock_guard<std::mutex> guard (lock);

    if (const auto result = sequencer->disconnectTo (ownPort, destination); result < 0)
    {
        DBG (describeError ("Cannot unsubscribe from the ALSA output port", result));
    }
}

int AlsaSequencerClient::sendDirect (int ownPort, PortAddress destination, snd_seq_event_t& event,
                                     juce::String& errorMessage)
{
    snd_seq_ev_set_source (&event, static_cast<unsigned char> (ownPort));
    snd_seq_ev_set_dest (&event, static_cast<unsigned char> (destination.client),
                         static_cast<unsigned char> (destination.port));
    snd_seq_ev_set_direct (&event);

    const std::lock_guard<std::mutex> guard (lock);

    if (const auto result = sequencer->eventOutput (&event); result < 0)
    {
        errorMessage = describeError ("Cannot send to the ALSA output port", result);
        sequencer->dropOutput();
        return result;
    }

    // The handle is blocking, so draining returns once everything is written
    // or with an error; a positive rest would mean the kernel took only part.
    for (;;)
    {
        const auto remaining = sequencer->drainOutput();

        if (remaining < 0)
        {
            errorMessage = describeError ("Cannot send to the ALSA output port", remaining);
            sequencer->dropOutput();
            return remaining;
        }

        if (remaining == 0)
            return 0;
    }
}

juce::String AlsaSequencerClient::describeError (const char* what, int errorCode)
{
    return juce::String (what) + ": " + snd_strerror (errorCode);
}

bool AlsaSequencerClient::isGoneError (int errorCode) noexcept
{
    return errorCode == -ENOENT || errorCode == -ENODEV || errorCode == -ENXIO;
}
} // namespace midi
