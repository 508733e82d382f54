#include "midi/service/AlsaMidiService.h"

#include "midi/service/AlsaInputConnection.h"
#include "midi/service/AlsaOutputConnection.h"
#include "midi/service/AlsaSequencerClient.h"

#include <optional>

namespace midi
{
namespace
{
unsigned int capabilitiesFor (bool isInput) noexcept
{
    // We read from ports that take reading subscribers and write to ports
    // that take writing ones.
    return isInput ? SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ
                   : SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
}
} // namespace

/** The ports of the last list returned for one direction. */
struct AlsaMidiService::Listing
{
    bool taken = false;
    std::vector<AlsaSequencerClient::PortInfo> ports;
};

AlsaMidiService::AlsaMidiService (const juce::String& name, int rate)
    : clientName (name)
    , client (AlsaSequencerClient::open (name, unavailableReason))
    , bytesPerSecond (rate)
    , inputListing (std::make_unique<Listing>())
    , outputListing (std::make_unique<Listing>())
{
}

AlsaMidiService::AlsaMidiService (std::unique_ptr<AlsaSequencer> sequencer, const juce::String& name, int rate)
    : clientName (name)
    , client (AlsaSequencerClient::create (std::move (sequencer), name, unavailableReason))
    , bytesPerSecond (rate)
    , inputListing (std::make_unique<Listing>())
    , outputListing (std::make_unique<Listing>())
{
}

AlsaMidiService::~AlsaMidiService() = default;

juce::StringArray AlsaMidiService::getInputPortNames()
{
    return listNames (true);
}

juce::StringArray AlsaMidiService::getOutputPortNames()
{
    return listNames (false);
}

AlsaMidiService::Listing& AlsaMidiService::listingFor (bool isInput) noexcept
{
    return isInput ? *inputListing : *outputListing;
}

juce::StringArray AlsaMidiService::listNames (bool isInput)
{
    if (client == nullptr)
        return {};

    auto ports = client->listPorts (capabilitiesFor (isInput));
    juce::StringArray names;

    for (const auto& port : ports)
        names.add (port.name);

    const std::lock_guard<std::mutex> guard (listingLock);
    listingFor (isInput) = {true, std::move (ports)};
    return names;
}

std::unique_ptr<MidiInputConnection> AlsaMidiService::openInput (int index, MidiInputHandler& handler,
                                                                 juce::String& errorMessage)
{
    if (const auto port = findListedPort (true, index, errorMessage))
        return AlsaInputConnection::open (client, *port, handler, errorMessage);

    return nullptr;
}

std::unique_ptr<MidiOutputConnection> AlsaMidiService::openOutput (int index, juce::String& errorMessage)
{
    if (const auto port = findListedPort (false, index, errorMessage))
        return AlsaOutputConnection::open (client, *port, bytesPerSecond, errorMessage);

    return nullptr;
}

bool AlsaMidiService::isSynthesizerPort (bool isInput, int index)
{
    juce::String error;
    const auto port = findListedPort (isInput, index, error);
    return port.has_value() && isSynthesizerPortName (port->name) && port->clientName != clientName;
}

std::optional<AlsaSequencerClient::PortInfo> AlsaMidiService::findListedPort (bool isInput, int index,
                                                                               juce::String& errorMessage)
{
    if (client == nullptr)
    {
        errorMessage = unavailableReason;
        return std::nullopt;
    }

    // Whoever asks by index without having listed gets the list of now.
    {
        const std::lock_guard<std::mutex> guard (listingLock);

        if (! listingFor (isInput).taken)
            listingFor (isInput) = {true, client->listPorts (capabilitiesFor (isInput))};

        const auto& ports = listingFor (isInput).ports;

        if (juce::isPositiveAndBelow (index, ports.size()))
            return ports[static_cast<size_t> (index)];
    }

    errorMessage = juce::String ("There is no ALSA MIDI ") + (isInput ? "input" : "output") + " port " +
                   juce::String (index) + ".";
    return std::nullopt;
}
} // namespace midi
