#include "data/LibraryData.h"
#include "midi/AsyncCurrentProgramTransmitter.h"
#include "midi/BlockingCommunicationRunner.h"
#include "midi/MidiCommunicationManager.h"
#include "midi/MidiCommunicationResult.h"
#include "midi/MidiDeviceManager.h"
#include "midi/emulator/SynthesizerEmulator.h"
#include "midi/service/AlsaMidiService.h"
#include "midi/service/FakeAlsaSequencer.h"
#include "midi/service/FakeSequencerDevice.h"
#include "support/FreshSingletons.h"

#include <gtest/gtest.h>

namespace
{
using Result = midi::MidiCommunicationResult;
using test::FakeAlsaSequencer;
using test::FakeSequencerDevice;

constexpr const char* synthesizerPortName = "TolmVESK:TolmVESK MIDI 1";

class ScanListener final : public midi::MidiDeviceManagerListener
{
public:
    void scanFinished() override { ++count; }
    int count = 0;
};

/** The librarian's whole MIDI stack on our ALSA service over the fake
    sequencer, with an emulated synthesizer behind a USB port that can be
    unplugged; in automatic mode (found by a scan) or manual mode (by name). */
class SynthesizerReplugTest : public test::FreshSingletons, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        FreshSingletons::SetUp();
        auto owned = std::make_unique<FakeAlsaSequencer>();
        sequencer = owned.get();
        device = std::make_unique<FakeSequencerDevice> (*sequencer);
        device->plugIn (24);
        service = std::make_shared<midi::AlsaMidiService> (std::move (owned), "TolmVESK Librarian", 0);

        emulator = std::make_unique<xTV200_midi::SynthesizerEmulator> (*device, 0, 0);
        juce::String error;
        ASSERT_TRUE (emulator->start (error)) << error;

        devices = midi::MidiDeviceManager::getInstance();
        devices->setService (service);
        devices->setTargetFamilyId (0x0118);
        devices->setScanTimings (10000, 0);
        devices->applyMidiPortSettings ({isAutomatic(), synthesizerPortName, synthesizerPortName});
        devices->addObserver (&scans);

        // Long enough that a transaction waiting for silence would fail the test by its own limit.
        communication = xTV200_midi::MidiCommunicationManager::getInstance();
        communication->setTimeouts (xTV200_midi::TransactionTimeouts::allOf (20000));
        communication->setRunner (&runner);

        if (isAutomatic())
        {
            devices->startScan();
            ASSERT_TRUE (test::runMessageLoopUntil ([this] { return scans.count > 0; }));
            ASSERT_TRUE (devices->isFound());
        }
    }

    void TearDown() override
    {
        devices->removeObserver (&scans);
        emulator->stop();
        FreshSingletons::TearDown();
    }

    static bool isAutomatic() { return GetParam(); }

    FakeAlsaSequencer* sequencer = nullptr;
    std::unique_ptr<FakeSequencerDevice> device;
    std::shared_ptr<midi::AlsaMidiService> service;
    std::unique_ptr<xTV200_midi::SynthesizerEmulator> emulator;
    midi::MidiDeviceManager* devices = nullptr;
    xTV200_midi::MidiCommunicationManager* communication = nullptr;
    midi::BlockingCommunicationRunner runner;
    ScanListener scans;
};

TEST_P (SynthesizerReplugTest, AReceiveFailsClearlyWhenUnpluggedAndSucceedsOnceTheSynthesizerIsBack)
{
    xTV200_data::LibraryData received;

    device->unplugAfterMessages (40);
    EXPECT_NE (communication->receiveLibrary (received), 0);
    EXPECT_EQ (runner.getLastResultCode(), Result::disconnected);
    EXPECT_EQ (runner.getLastStatusMessage(), Result::getStatusText (Result::disconnected));
    EXPECT_FALSE (runner.getLastStatusMessage().isEmpty());
    EXPECT_FALSE (devices->isOpen());

    // Plugged in again, the kernel gives it another number.
    device->plugIn (25);

    ASSERT_EQ (communication->receiveLibrary (received), 0) << runner.getLastStatusMessage();

    for (int i = 0; i < 300; ++i)
        ASSERT_EQ (juce::MemoryBlock (received.getProgram (i).getBytes(),
                                      static_cast<size_t> (xTV200_data::ProgramData::numBytes)),
                   emulator->getMemory().getProgram (i))
            << "program " << i;
}

TEST_P (SynthesizerReplugTest, TheBackgroundTransmitterSendsNothingWhileTheSynthesizerIsAwayAndFindsItAgain)
{
    xTV200_midi::AsyncCurrentProgramTransmitter transmitter (*devices);
    transmitter.setTimeouts (xTV200_midi::TransactionTimeouts::allOf (20000));
    const xTV200_data::ProgramData program;

    device->unplug();
    const auto sentBefore = sequencer->getNumEventsOutput();

    for (int i = 1; i <= 3; ++i)
    {
        transmitter.transmit (program);
        ASSERT_TRUE (test::runMessageLoopUntil (
            [&] { return transmitter.getNumTransmissions() == i && ! transmitter.isTransmitting(); }));
    }

    EXPECT_EQ (sequencer->getNumEventsOutput(), sentBefore) << "nothing went into the void";

    device->plugIn (25);
    transmitter.transmit (program);
    EXPECT_TRUE (test::runMessageLoopUntil ([this] { return emulator->getNumCurrentProgramsReceived() == 1; }));
    transmitter.stopAndWait();
}

INSTANTIATE_TEST_SUITE_P (PortModes, SynthesizerReplugTest, ::testing::Values (true, false),
                          [] (const ::testing::TestParamInfo<bool>& parameter)
                          { return parameter.param ? std::string ("Automatic") : std::string ("Manual"); });
} // namespace
