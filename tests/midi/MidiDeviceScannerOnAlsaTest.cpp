#include "midi/MidiDeviceScanner.h"
#include "midi/emulator/SynthesizerEmulator.h"
#include "midi/service/AlsaMidiService.h"
#include "midi/service/FakeAlsaSequencer.h"
#include "midi/service/FakeSequencerDevice.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
using test::FakeAlsaSequencer;
using test::FakeSequencerDevice;
using Bytes = FakeAlsaSequencer::Bytes;
using Address = midi::AlsaSequencer::PortAddress;

constexpr Address throughPort{14, 0};

class FinishCounter final : public midi::MidiDeviceScannerListener
{
public:
    void scanFinished() override { ++count; }
    int count = 0;
};

Bytes searchReply (juce::uint8 echoedIndex)
{
    return {0xf0, 0x42, 0x50, 0x01, 0x00, echoedIndex, 0x18, 0x01, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0xf7};
}

/** The scan over our ALSA service on the fake sequencer, where a loop-back
    port ("Midi Through") answers each search message with what the test
    scripts, as other software behind it would. */
class MidiDeviceScannerOnAlsaTest : public ::testing::Test
{
protected:
    using Answer = std::function<void (FakeAlsaSequencer&, const Bytes& search)>;

    explicit MidiDeviceScannerOnAlsaTest()
    {
        auto owned = std::make_unique<FakeAlsaSequencer>();
        sequencer = owned.get();
        sequencer->addClient ("Midi Through", throughPort.client);
        sequencer->addPort (throughPort, "Midi Through Port-0", FakeSequencerDevice::duplexCapabilities,
                            [this] (const Bytes& bytes)
                            {
                                if (answer)
                                    answer (*sequencer, bytes);
                            });
        device = std::make_unique<FakeSequencerDevice> (*sequencer);
        service = std::make_shared<midi::AlsaMidiService> (std::move (owned), "TolmVESK Librarian", 0);

        scanner.setExpectedIds (0x0118, -1);
        scanner.setTimeout (2000);
        scanner.setSettleTime (0);
        scanner.addObserver (&finished);
    }

    ~MidiDeviceScannerOnAlsaTest() override { scanner.removeObserver (&finished); }

    bool scanAndWait()
    {
        scanner.startScan (service);
        return test::runMessageLoopUntil ([this] { return finished.count > 0; }, 30000);
    }

    FakeAlsaSequencer* sequencer = nullptr;
    Answer answer;
    std::unique_ptr<FakeSequencerDevice> device;
    std::shared_ptr<midi::AlsaMidiService> service;
    midi::MidiDeviceScanner scanner;
    FinishCounter finished;
};

TEST_F (MidiDeviceScannerOnAlsaTest, AWholeLargeSysExOnAnotherPortDoesNotHideTheSynthesizer)
{
    xTV200_midi::SynthesizerEmulator emulator (*device, 0, 0);
    juce::String error;
    ASSERT_TRUE (emulator.start (error)) << error;
    device->plugIn (24);

    // Something behind the loop-back port sends a whole dump as one event.
    answer = [] (FakeAlsaSequencer& s, const Bytes&)
    {
        Bytes dump (40000, 0x11);
        dump.front() = 0xf0;
        dump.back() = 0xf7;
        s.sendFrom (throughPort, dump);
    };

    ASSERT_TRUE (scanAndWait());
    ASSERT_TRUE (scanner.isFound());
    EXPECT_EQ (scanner.getFoundInputName(), "TolmVESK:TolmVESK MIDI 1");
    EXPECT_EQ (scanner.getFoundOutputName(), "TolmVESK:TolmVESK MIDI 1");
    emulator.stop();
}

TEST_F (MidiDeviceScannerOnAlsaTest, AReplySplicedAcrossAnOverflowIsNotTaken)
{
    struct Case
    {
        const char* name;
        bool overflowBetweenPieces;
        bool found;
    };

    for (const auto& c : {Case{"in two pieces", false, true}, Case{"with an overflow between them", true, false}})
    {
        SCOPED_TRACE (c.name);
        answer = [overflow = c.overflowBetweenPieces] (FakeAlsaSequencer& s, const Bytes& search)
        {
            if (search.size() != 6)
                return;

            const auto reply = searchReply (search[4]);
            s.sendFrom (throughPort, Bytes (reply.begin(), reply.begin() + 8));

            if (overflow)
                s.queueOverrun();

            s.sendFrom (throughPort, Bytes (reply.begin() + 8, reply.end()));
        };

        finished.count = 0;
        ASSERT_TRUE (scanAndWait());
        EXPECT_EQ (scanner.isFound(), c.found);
    }
}
} // namespace
