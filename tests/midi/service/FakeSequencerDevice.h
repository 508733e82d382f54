#pragma once

#include "midi/service/FakeAlsaSequencer.h"
#include "midi/service/MidiService.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace test
{
/** A USB synthesizer on the fake sequencer: one client with one port that
    reads and writes, which can be unplugged and plugged in again (under
    another client number, as the kernel may give it).

    Its own side is a MidiService with one input and one output, so that an
    emulated synthesizer can sit behind the port. What the librarian sends
    comes in on the librarian's sending thread; what the device sends goes
    out in events of up to 256 bytes, as a USB port cuts them.

    unplugAfterMessages (n) pulls the plug when the n-th block arrives, in
    place of handing it on.
*/
class FakeSequencerDevice final : public midi::MidiService
{
public:
    static constexpr unsigned int duplexCapabilities = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ |
                                                       SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;

    explicit FakeSequencerDevice (FakeAlsaSequencer& sequencerToJoin, juce::String clientName = "TolmVESK",
                                  juce::String portName = "TolmVESK MIDI 1");
    ~FakeSequencerDevice() override;

    void plugIn (int clientId);
    void unplug();
    bool isPluggedIn() const;
    midi::AlsaSequencer::PortAddress getAddress() const;

    void unplugAfterMessages (int count);

    juce::String getServiceName() const override { return "fake USB device"; }
    juce::StringArray getInputPortNames() override { return {"from the librarian"}; }
    juce::StringArray getOutputPortNames() override { return {"to the librarian"}; }
    std::unique_ptr<midi::MidiInputConnection> openInput (int index, midi::MidiInputHandler& handler,
                                                          juce::String& errorMessage) override;
    std::unique_ptr<midi::MidiOutputConnection> openOutput (int index, juce::String& errorMessage) override;

private:
    class Input;
    class Output;

    void receive (const FakeAlsaSequencer::Bytes& bytes);
    bool sendOut (const juce::uint8* bytes, int numBytes);
    void setHandler (midi::MidiInputHandler* handler);

    FakeAlsaSequencer& sequencer;
    const juce::String clientName, portName;

    mutable std::recursive_mutex lock;
    midi::MidiInputHandler* handler = nullptr;
    int clientId = -1;
    int messagesUntilUnplug = -1;
};
} // namespace test
