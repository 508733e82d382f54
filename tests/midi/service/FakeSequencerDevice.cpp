#include "midi/service/FakeSequencerDevice.h"

namespace test
{
class FakeSequencerDevice::Input final : public midi::MidiInputConnection
{
public:
    Input (FakeSequencerDevice& d, midi::MidiInputHandler& handler)
        : device (d)
    {
        device.setHandler (&handler);
    }

    ~Input() override { device.setHandler (nullptr); }

private:
    FakeSequencerDevice& device;
};

class FakeSequencerDevice::Output final : public midi::MidiOutputConnection
{
public:
    explicit Output (FakeSequencerDevice& d)
        : device (d)
    {
    }

    bool send (const juce::uint8* bytes, int numBytes) override { return device.sendOut (bytes, numBytes); }

private:
    FakeSequencerDevice& device;
};

FakeSequencerDevice::FakeSequencerDevice (FakeAlsaSequencer& s, juce::String client, juce::String port)
    : sequencer (s)
    , clientName (std::move (client))
    , portName (std::move (port))
{
}

FakeSequencerDevice::~FakeSequencerDevice() = default;

void FakeSequencerDevice::plugIn (int newClientId)
{
    {
        const std::lock_guard<std::recursive_mutex> guard (lock);
        clientId = newClientId;
    }

    sequencer.addClient (clientName, newClientId);
    sequencer.addPort ({newClientId, 0}, portName, duplexCapabilities,
                       [this] (const FakeAlsaSequencer::Bytes& bytes) { receive (bytes); });
}

void FakeSequencerDevice::unplug()
{
    int leaving = -1;

    {
        const std::lock_guard<std::recursive_mutex> guard (lock);
        std::swap (leaving, clientId);
    }

    if (leaving >= 0)
        sequencer.removeClient (leaving);
}

bool FakeSequencerDevice::isPluggedIn() const
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    return clientId >= 0;
}

midi::AlsaSequencer::PortAddress FakeSequencerDevice::getAddress() const
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    return {clientId, 0};
}

void FakeSequencerDevice::unplugAfterMessages (int count)
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    messagesUntilUnplug = count;
}

std::unique_ptr<midi::MidiInputConnection> FakeSequencerDevice::openInput (int index,
                                                                           midi::MidiInputHandler& inputHandler,
                                                                           juce::String& errorMessage)
{
    if (index != 0)
    {
        errorMessage = "no such port";
        return nullptr;
    }

    return std::make_unique<Input> (*this, inputHandler);
}

std::unique_ptr<midi::MidiOutputConnection> FakeSequencerDevice::openOutput (int index, juce::String& errorMessage)
{
    if (index != 0)
    {
        errorMessage = "no such port";
        return nullptr;
    }

    return std::make_unique<Output> (*this);
}

void FakeSequencerDevice::receive (const FakeAlsaSequencer::Bytes& bytes)
{
    std::unique_lock<std::recursive_mutex> guard (lock);

    if (messagesUntilUnplug > 0 && --messagesUntilUnplug == 0)
    {
        guard.unlock();
        unplug();
        return;
    }

    if (handler != nullptr)
        handler->handleIncomingMidiBytes (bytes.data(), static_cast<int> (bytes.size()));
}

bool FakeSequencerDevice::sendOut (const juce::uint8* bytes, int numBytes)
{
    const auto address = getAddress();

    if (address.client < 0)
        return false;

    sequencer.sendFrom (address, {bytes, bytes + numBytes}, 256);
    return true;
}

void FakeSequencerDevice::setHandler (midi::MidiInputHandler* newHandler)
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    handler = newHandler;
}
} // namespace test
