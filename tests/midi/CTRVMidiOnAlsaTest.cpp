#include "midi/CTRVMidi.h"
#include "midi/MidiCommunicationResult.h"
#include "midi/ProgramDataReceiver.h"
#include "midi/emulator/SynthesizerEmulator.h"
#include "midi/service/AlsaMidiService.h"
#include "midi/service/FakeAlsaSequencer.h"
#include "midi/service/FakeSequencerDevice.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace
{
using Result = midi::MidiCommunicationResult;
using test::FakeAlsaSequencer;
using test::FakeSequencerDevice;
using Bytes = FakeAlsaSequencer::Bytes;

constexpr const char* synthesizerPortName = "TolmVESK:TolmVESK MIDI 1";

/** Records the SysEx messages and the disconnections the port reports. */
class RecordingListener final : public CTRVMidiListener
{
public:
    void onSysExMessage (CTRVMidi&, const CTRVMidiMessage& message) override
    {
        {
            const std::lock_guard<std::mutex> lock (mutex);
            const auto* data = static_cast<const juce::uint8*> (message.getBytes().getData());
            messages.emplace_back (data, data + message.getBytes().getSize());
        }
        changed.notify_all();
    }

    void onPortDisconnected (CTRVMidi&) override
    {
        {
            const std::lock_guard<std::mutex> lock (mutex);
            ++disconnections;
        }
        changed.notify_all();
    }

    std::vector<Bytes> waitForMessages (size_t count)
    {
        std::unique_lock<std::mutex> lock (mutex);
        changed.wait_for (lock, std::chrono::seconds (10), [&] { return messages.size() >= count; });
        return messages;
    }

    int waitForDisconnection()
    {
        std::unique_lock<std::mutex> lock (mutex);
        changed.wait_for (lock, std::chrono::seconds (10), [&] { return disconnections > 0; });
        return disconnections;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Bytes> messages;
    int disconnections = 0;
};

/** The port object on our ALSA service over the fake sequencer, with the
    synthesizer plugged in as client 24. */
class CTRVMidiOnAlsaTest : public ::testing::Test
{
protected:
    CTRVMidiOnAlsaTest()
    {
        auto owned = std::make_unique<FakeAlsaSequencer>();
        sequencer = owned.get();
        device = std::make_unique<FakeSequencerDevice> (*sequencer);
        device->plugIn (24);
        service = std::make_shared<midi::AlsaMidiService> (std::move (owned), "TolmVESK Librarian", 0);
        port.setService (service);
        port.addListener (&listener);
    }

    ~CTRVMidiOnAlsaTest() override
    {
        port.closeInput();
        port.closeOutput();
    }

    void openPorts()
    {
        ASSERT_TRUE (port.openInputByName (synthesizerPortName)) << port.getLastDiagnostic();
        ASSERT_TRUE (port.openOutputByName (synthesizerPortName)) << port.getLastDiagnostic();
    }

    FakeAlsaSequencer* sequencer = nullptr;
    std::unique_ptr<FakeSequencerDevice> device;
    std::shared_ptr<midi::AlsaMidiService> service;
    RecordingListener listener;
    CTRVMidi port;
};

TEST_F (CTRVMidiOnAlsaTest, AnOverflowInTheMiddleOfASysExSplicesNothing)
{
    openPorts();
    sequencer->sendFrom (device->getAddress(), {0xf0, 0x42, 0x30, 0x01});
    sequencer->queueOverrun();
    sequencer->sendFrom (device->getAddress(), {0x05, 0x06, 0xf7});
    sequencer->sendFrom (device->getAddress(), {0xf0, 0x42, 0x30, 0x07, 0xf7});

    const auto messages = listener.waitForMessages (1);
    ASSERT_FALSE (messages.empty());
    EXPECT_EQ (messages.front(), (Bytes{0xf0, 0x42, 0x30, 0x07, 0xf7}));
    EXPECT_TRUE (port.getLastDiagnostic().contains ("overflowed")) << port.getLastDiagnostic();
}

TEST_F (CTRVMidiOnAlsaTest, ASendToAVanishedPortFailsWithTheReason)
{
    openPorts();

    // Gone without an announcement: only the write finds out.
    sequencer->removeClient (24, false);

    struct Case
    {
        const char* name;
        CTRVMidiMessage message;
        const char* diagnostic;
        const char* reason;
    };

    const juce::uint8 note[]{0x90, 0x40, 0x7f};
    const juce::uint8 request[]{0xf0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x10, 0xf7};
    const Case cases[]{
        {"a short message", CTRVMidiMessage (3, note), "Faild to midiOutShortMsg()", "No such file or directory"},
        {"then a SysEx message", CTRVMidiMessage (8, request), "Faild to midiOutLongMsg()", "went away"}};

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_FALSE (port.sendMessage (c.message));
        EXPECT_TRUE (port.getLastDiagnostic().startsWith (c.diagnostic)) << port.getLastDiagnostic();
        EXPECT_TRUE (port.getLastDiagnostic().contains (c.reason)) << port.getLastDiagnostic();
        EXPECT_TRUE (port.isDisconnected());
    }

    EXPECT_EQ (listener.waitForDisconnection(), 1);
}

TEST_F (CTRVMidiOnAlsaTest, ATransactionEndsAtOnceWhenTheSynthesizerIsUnplugged)
{
    xTV200_midi::SynthesizerEmulator emulator (*device, 0, 0);
    juce::String error;
    ASSERT_TRUE (emulator.start (error)) << error;
    openPorts();
    xTV200_midi::ProgramDataReceiver receiver (port, 0x0118);

    // First a program arrives; the second request pulls the plug.
    ASSERT_EQ (receiver.execute (0, 30000), Result::noError);
    device->unplugAfterMessages (1);

    // A timeout this long would fail the test by its own limit.
    EXPECT_EQ (receiver.execute (1, 60000), Result::disconnected);
    EXPECT_TRUE (port.isDisconnected());
    EXPECT_EQ (receiver.execute (2, 60000), Result::disconnected) << "nothing more is sent";
    emulator.stop();
}

TEST_F (CTRVMidiOnAlsaTest, AStoredNameFindsTheSynthesizerUnderItsNewClientNumber)
{
    device->unplug();
    device->plugIn (28);

    // As chosen before, when the names carried the numbers.
    EXPECT_TRUE (port.openInputByName ("TolmVESK:TolmVESK MIDI 1 24:0")) << port.getLastDiagnostic();
    EXPECT_TRUE (port.openOutputByName (synthesizerPortName)) << port.getLastDiagnostic();
    EXPECT_TRUE (sequencer->isSubscribed ({28, 0}, {FakeAlsaSequencer::ownClientId, 1}));
}

TEST (MidiServicePortNameTest, NamesMatchExactlyOrUniquelyWithoutTheirNumbers)
{
    struct Case
    {
        const char* wanted;
        juce::StringArray names;
        int expected;
    };

    const Case cases[]{
        {"A:B", {"X:Y", "A:B"}, 1},
        {"A:B 24:0", {"X:Y", "A:B"}, 1},
        {"A:B", {"A:B 20:0", "X:Y"}, 0},
        {"A:B 24:0", {"A:B 20:0", "A:B 28:0"}, -1},
        {"A:B 28:0", {"A:B 20:0", "A:B 28:0"}, 1},
        {"A:B", {"A:C", "X:Y"}, -1},
        {"", {"A:B"}, -1},
        {"Port 2 of 3:1x", {"Port 2 of 3:1x"}, 0},
    };

    for (const auto& c : cases)
        EXPECT_EQ (midi::MidiService::findPortByName (c.names, c.wanted), c.expected) << c.wanted;

    EXPECT_EQ (midi::MidiService::withoutPortNumbers ("USB MIDI:USB MIDI 1 24:0"), "USB MIDI:USB MIDI 1");
    EXPECT_EQ (midi::MidiService::withoutPortNumbers ("Port 2:3x"), "Port 2:3x");
}
} // namespace
