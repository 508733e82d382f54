#include "midi/service/AlsaMidiService.h"
#include "midi/service/CollectingMidiInputHandler.h"
#include "midi/service/FakeAlsaSequencer.h"
#include "midi/service/FakeSequencerDevice.h"

#include <gtest/gtest.h>

#include <condition_variable>

namespace
{
using midi::AlsaMidiService;
using test::CollectingMidiInputHandler;
using test::FakeAlsaSequencer;
using test::FakeSequencerDevice;
using Address = midi::AlsaSequencer::PortAddress;
using Bytes = FakeAlsaSequencer::Bytes;

constexpr int synthesizerClient = 24;

/** Bytes a device port received, with a wait for them. */
class DeviceRecorder final : public midi::MidiInputHandler
{
public:
    void handleIncomingMidiBytes (const juce::uint8* bytes, int numBytes) override
    {
        {
            const std::lock_guard<std::mutex> guard (lock);
            received.insert (received.end(), bytes, bytes + numBytes);
            blocks.emplace_back (bytes, bytes + numBytes);
        }

        changed.notify_all();
    }

    Bytes waitForBytes (size_t count)
    {
        std::unique_lock<std::mutex> guard (lock);
        changed.wait_for (guard, std::chrono::seconds (10), [&] { return received.size() >= count; });
        return received;
    }

    std::vector<Bytes> getBlocks()
    {
        const std::lock_guard<std::mutex> guard (lock);
        return blocks;
    }

private:
    std::mutex lock;
    std::condition_variable changed;
    Bytes received;
    std::vector<Bytes> blocks;
};

Bytes sysEx (size_t numDataBytes)
{
    Bytes message{0xf0};

    for (size_t i = 0; i < numDataBytes; ++i)
        message.push_back (static_cast<juce::uint8> (i & 0x7f));

    message.push_back (0xf7);
    return message;
}

/** Our service on the fake sequencer, with the synthesizer plugged in as a
    USB device whose received bytes are recorded. */
class AlsaSequencerFaultTest : public ::testing::Test
{
protected:
    AlsaSequencerFaultTest()
    {
        auto owned = std::make_unique<FakeAlsaSequencer>();
        sequencer = owned.get();
        device = std::make_unique<FakeSequencerDevice> (*sequencer);
        device->plugIn (synthesizerClient);
        service = std::make_unique<AlsaMidiService> (std::move (owned), "TolmVESK Librarian", 0);
        juce::String error;
        deviceInput = device->openInput (0, recorder, error);
    }

    ~AlsaSequencerFaultTest() override
    {
        input.reset();
        output.reset();
        service.reset();
    }

    void openBoth()
    {
        ASSERT_EQ (service->getInputPortNames(), juce::StringArray ("TolmVESK:TolmVESK MIDI 1"));
        ASSERT_EQ (service->getOutputPortNames(), juce::StringArray ("TolmVESK:TolmVESK MIDI 1"));
        juce::String error;
        input = service->openInput (0, handler, error);
        ASSERT_NE (input, nullptr) << error;
        output = service->openOutput (0, error);
        ASSERT_NE (output, nullptr) << error;
    }

    bool send (const Bytes& bytes) { return output->send (bytes.data(), static_cast<int> (bytes.size())); }

    Address synthesizer() const { return device->getAddress(); }

    FakeAlsaSequencer* sequencer = nullptr;
    std::unique_ptr<FakeSequencerDevice> device;
    DeviceRecorder recorder;
    std::unique_ptr<midi::MidiInputConnection> deviceInput;
    CollectingMidiInputHandler handler;
    std::unique_ptr<AlsaMidiService> service;
    std::unique_ptr<midi::MidiInputConnection> input;
    std::unique_ptr<midi::MidiOutputConnection> output;
};

TEST_F (AlsaSequencerFaultTest, EventsGoToThePortItselfAndWritesFailOnceItHasGoneSilently)
{
    openBoth();
    ASSERT_TRUE (send ({0x90, 0x40, 0x7f}));
    EXPECT_EQ (recorder.waitForBytes (3), (Bytes{0x90, 0x40, 0x7f}));
    EXPECT_EQ (sequencer->getNumSentToSubscribers(), 0) << "sent to whoever subscribed, not to the port";

    // The port goes without an announcement reaching us: the write itself fails.
    sequencer->removePort (synthesizer(), false);
    EXPECT_FALSE (send ({0x90, 0x40, 0x00}));
    EXPECT_TRUE (output->isDisconnected());
    EXPECT_TRUE (output->getLastError().contains ("Cannot send")) << output->getLastError();
    EXPECT_FALSE (send ({0x80, 0x40, 0x00})) << "nothing more goes into the void";
}

TEST_F (AlsaSequencerFaultTest, TheSynthesizerLeavingIsAnnouncedToInputAndOutput)
{
    struct Case
    {
        const char* name;
        std::function<void (FakeAlsaSequencer&, Address)> leave;
    };

    const Case cases[]{
        {"the client exits (USB unplugged)", [] (FakeAlsaSequencer& s, Address a) { s.removeClient (a.client); }},
        {"the port exits", [] (FakeAlsaSequencer& s, Address a) { s.removePort (a); }},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        CollectingMidiInputHandler caseHandler;
        juce::String error;
        auto caseInput = service->openInput (0, caseHandler, error);
        auto caseOutput = service->openOutput (0, error);
        ASSERT_NE (caseInput, nullptr) << error;
        ASSERT_NE (caseOutput, nullptr) << error;
        EXPECT_TRUE (sequencer->isSubscribed ({0, 1}, {FakeAlsaSequencer::ownClientId, 0}))
            << "we follow the system's announcements";

        c.leave (*sequencer, synthesizer());

        EXPECT_EQ (caseHandler.waitForDisconnected(), 1);
        EXPECT_TRUE (caseHandler.getLastReason().contains ("went away")) << caseHandler.getLastReason();
        EXPECT_TRUE (caseOutput->isDisconnected());
        const Bytes note{0x90, 0x40, 0x7f};
        EXPECT_FALSE (caseOutput->send (note.data(), 3));
        EXPECT_TRUE (caseOutput->getLastError().contains ("went away")) << caseOutput->getLastError();

        caseInput.reset();
        caseOutput.reset();
        device->unplug();
        device->plugIn (synthesizerClient);
    }
}

TEST_F (AlsaSequencerFaultTest, AWholeLargeSysExInOneEventArrives)
{
    openBoth();
    EXPECT_GE (sequencer->getInputBufferSize(), 2000 * sizeof (snd_seq_event_t));

    const auto large = sysEx (40000);
    sequencer->sendFrom (synthesizer(), large);
    sequencer->sendFrom (synthesizer(), {0x90, 0x40, 0x7f});

    auto expected = large;
    expected.insert (expected.end(), {0x90, 0x40, 0x7f});
    EXPECT_EQ (handler.waitForBytes (expected.size()), expected);
}

TEST_F (AlsaSequencerFaultTest, AnUnreadableInputIsDroppedReportedAndRetriedWithoutSpinning)
{
    openBoth();
    sequencer->failEveryRead (-EAGAIN);

    ASSERT_GE (handler.waitForLost (4), 4);
    const auto readsBefore = sequencer->getNumReads();
    const auto lost = handler.waitForLost (0);

    // Each failed read was followed by a report and a pause: no read in between.
    EXPECT_LE (readsBefore, lost + 1);
    EXPECT_GE (sequencer->getNumDrops(), 4);
    EXPECT_TRUE (handler.getLastReason().contains ("Cannot read MIDI input")) << handler.getLastReason();

    sequencer->failEveryRead (0);
    sequencer->sendFrom (synthesizer(), {0x90, 0x40, 0x7f});
    EXPECT_EQ (handler.waitForBytes (3), (Bytes{0x90, 0x40, 0x7f})) << "input works again";
}

TEST_F (AlsaSequencerFaultTest, AnOverflowInTheMiddleOfASysExIsReportedInOrder)
{
    openBoth();
    sequencer->sendFrom (synthesizer(), {0xf0, 0x42, 0x30, 0x01});
    sequencer->queueOverrun();
    sequencer->sendFrom (synthesizer(), {0x05, 0x06, 0xf7});

    EXPECT_EQ (handler.waitForBytes (7), (Bytes{0xf0, 0x42, 0x30, 0x01, 0x05, 0x06, 0xf7}));
    EXPECT_EQ (handler.waitForLost (1), 1);
    EXPECT_TRUE (handler.getLastReason().contains ("overflowed")) << handler.getLastReason();
}

TEST_F (AlsaSequencerFaultTest, AFailingPollIsReportedAndInputGoesOn)
{
    openBoth();
    sequencer->failPolls (2, EIO);

    // Wakes the thread, whose next two polls fail.
    sequencer->sendFrom (synthesizer(), {0x90, 0x40, 0x7f});
    EXPECT_GE (handler.waitForLost (2), 2);
    EXPECT_TRUE (handler.getLastReason().contains ("Waiting for MIDI input failed")) << handler.getLastReason();

    sequencer->sendFrom (synthesizer(), {0x80, 0x40, 0x00});
    EXPECT_EQ (handler.waitForBytes (6), (Bytes{0x90, 0x40, 0x7f, 0x80, 0x40, 0x00}));
}

TEST_F (AlsaSequencerFaultTest, OnlyTheSubscribedSourceIsDeliveredEvenOnAReusedPortNumber)
{
    const auto patchbay = sequencer->addClient ("Patchbay");
    sequencer->addPort ({patchbay, 0}, "out", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ);
    const auto names = service->getInputPortNames();
    ASSERT_EQ (names.size(), 2);
    const auto patchbayIndex = names.indexOf ("Patchbay:out");

    // The scan reads from the patchbay on a port of ours, then gives it up;
    // the next input takes the same number.
    juce::String error;
    auto probe = service->openInput (patchbayIndex, handler, error);
    ASSERT_NE (probe, nullptr) << error;
    const auto probePort = sequencer->getOwnPorts().back();
    probe.reset();

    input = service->openInput (1 - patchbayIndex, handler, error);
    ASSERT_NE (input, nullptr) << error;
    ASSERT_EQ (sequencer->getOwnPorts().back(), probePort);

    sequencer->sendTo ({patchbay, 0}, probePort, {0xf0, 0x01, 0xf7});
    sequencer->sendTo ({patchbay, 0}, probePort, {0x90, 0x01, 0x01});
    sequencer->sendFrom (synthesizer(), {0xf0, 0x02, 0xf7});

    EXPECT_EQ (handler.waitForBytes (3), (Bytes{0xf0, 0x02, 0xf7}));
    EXPECT_EQ (handler.getNumBlocks(), 1);
}

TEST_F (AlsaSequencerFaultTest, OurPortsAreHiddenAndAnotherInstanceIsNotTheSynthesizer)
{
    openBoth();

    for (const auto port : sequencer->getOwnPorts())
        EXPECT_NE (sequencer->getCapabilities ({FakeAlsaSequencer::ownClientId, port}) & SND_SEQ_PORT_CAP_NO_EXPORT,
                   0u)
            << "port " << port;

    // Another instance of the librarian (one whose ports are not hidden).
    const auto other = sequencer->addClient ("TolmVESK Librarian");
    sequencer->addPort ({other, 0}, "output to TolmVESK:TolmVESK MIDI 1",
                        SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ);
    const auto names = service->getInputPortNames();
    ASSERT_EQ (names.size(), 2);

    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ (service->isSynthesizerPort (true, i), names[i] == "TolmVESK:TolmVESK MIDI 1") << names[i];
}

TEST_F (AlsaSequencerFaultTest, AListedPortIsOpenedEvenAfterAnotherAppearedBeforeIt)
{
    ASSERT_EQ (service->getOutputPortNames(), juce::StringArray ("TolmVESK:TolmVESK MIDI 1"));

    // Between the listing and the open, a port appears first in the order.
    const auto early = sequencer->addClient ("Early", 14);
    sequencer->addPort ({early, 0}, "Early MIDI", FakeSequencerDevice::duplexCapabilities);

    juce::String error;
    output = service->openOutput (0, error);
    ASSERT_NE (output, nullptr) << error;
    ASSERT_TRUE (send ({0x90, 0x40, 0x7f}));
    EXPECT_EQ (recorder.waitForBytes (3), (Bytes{0x90, 0x40, 0x7f}));
}

TEST_F (AlsaSequencerFaultTest, PortNamesCarryNumbersOnlyWhereTwoWouldBeTheSame)
{
    FakeSequencerDevice second (*sequencer);
    second.plugIn (synthesizerClient + 4);

    EXPECT_EQ (service->getOutputPortNames(),
               juce::StringArray ("TolmVESK:TolmVESK MIDI 1 24:0", "TolmVESK:TolmVESK MIDI 1 28:0"));
    second.unplug();
    EXPECT_EQ (service->getOutputPortNames(), juce::StringArray ("TolmVESK:TolmVESK MIDI 1"));
}

TEST_F (AlsaSequencerFaultTest, ASysExSentInPiecesGoesOutPieceByPiece)
{
    openBoth();
    const Bytes pieces[]{{0xf0, 0x42, 0x30}, {0x01, 0x02}, {0xf8}, {0x03, 0xf7}};
    Bytes sent;

    for (const auto& piece : pieces)
    {
        ASSERT_TRUE (send (piece));
        sent.insert (sent.end(), piece.begin(), piece.end());
        EXPECT_EQ (recorder.waitForBytes (sent.size()), sent) << "each piece is out before send() returns";
    }

    EXPECT_EQ (recorder.getBlocks().size(), 4u);
}
} // namespace
