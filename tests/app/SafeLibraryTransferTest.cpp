#include "app/SafeLibraryTransfer.h"
#include "file/LibraryFileReader.h"
#include "midi/BlockingCommunicationRunner.h"
#include "midi/emulator/SynthesizerEmulator.h"
#include "midi/MidiDeviceManager.h"
#include "midi/service/VirtualMidiService.h"
#include "support/FreshSingletons.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
using Kind = xTV200_file::LibraryBackups::Kind;
using Transfer = xTV200_application::SafeLibraryTransfer;

juce::MemoryBlock bytesOf (const xTV200_data::ProgramData& program)
{
    return { program.getBytes(), static_cast<size_t> (xTV200_data::ProgramData::numBytes) };
}

/** A library whose every program differs from the synthesizer's factory ones. */
std::unique_ptr<xTV200_data::LibraryData> makeLibrary (int seed)
{
    auto library = std::make_unique<xTV200_data::LibraryData>();
    for (int i = 0; i < xTV200_data::LibraryData::numPrograms; ++i)
    {
        juce::MemoryBlock bytes (xTV200_data::ProgramData::numBytes);
        for (size_t b = 0; b < bytes.getSize(); ++b)
            bytes[b] = static_cast<char> ((i * 7 + seed + static_cast<int> (b)) & 0x7f);
        library->getProgram (i).setBytes (bytes.getData(), bytes.getSize());
    }
    return library;
}

/** An emulated synthesizer on virtual ports, and backups in a fresh folder. */
class SafeLibraryTransferTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        FreshSingletons::SetUp();
        auto* devices = midi::MidiDeviceManager::getInstance();
        devices->setService (service);
        devices->setTargetFamilyId (0x0118);
        devices->applyMidiPortSettings ({ false, "TolmVESK In", "TolmVESK Out" });

        communication = xTV200_midi::MidiCommunicationManager::getInstance();
        communication->setTimeouts (xTV200_midi::TransactionTimeouts::allOf (2000));
        communication->setRunner (&runner);

        emulator = std::make_unique<xTV200_midi::SynthesizerEmulator> (*synthesizerSide, 0, 0,
                                                                         xTV200_midi::SynthesizerEmulatorOptions {});
        juce::String error;
        ASSERT_TRUE (emulator->start (error)) << error;
    }

    void TearDown() override
    {
        emulator->stop();
        FreshSingletons::TearDown();
    }

    juce::File backupFolder() const { return folder.getChildFile ("Backups"); }
    xTV200_file::LibraryBackups backups() const { return { backupFolder(), 20 }; }
    Transfer makeTransfer (bool readBeforeWrite) const { return { backups(), readBeforeWrite }; }

    /** The only backup, read back; fails the test when there is not exactly one. */
    std::unique_ptr<xTV200_data::LibraryData> readOnlyBackup (Kind expectedKind) const
    {
        const auto entries = backups().list();
        EXPECT_EQ (entries.size(), 1u);
        if (entries.size() != 1)
            return nullptr;
        EXPECT_EQ (entries[0].kind, expectedKind);
        auto library = std::make_unique<xTV200_data::LibraryData>();
        EXPECT_EQ (xTV200_file::LibraryFileReader (*library).read (entries[0].file), 0);
        return library;
    }

    std::vector<juce::MemoryBlock> synthesizerPrograms() const
    {
        std::vector<juce::MemoryBlock> programs;
        for (int i = 0; i < xTV200_data::LibraryData::numPrograms; ++i)
            programs.push_back (emulator->getMemory().getProgram (i));
        return programs;
    }

    test::TemporaryFolder folder;
    std::shared_ptr<midi::VirtualMidiService> service = std::make_shared<midi::VirtualMidiService>();
    std::shared_ptr<midi::MidiService> synthesizerSide = service->addPortPair ("TolmVESK In", "TolmVESK Out");
    std::unique_ptr<xTV200_midi::SynthesizerEmulator> emulator;
    xTV200_midi::MidiCommunicationManager* communication = nullptr;
    midi::BlockingCommunicationRunner runner;
};

TEST_F (SafeLibraryTransferTest, ReceiveKeepsTheReplacedLibrary)
{
    const auto current = makeLibrary (1);
    xTV200_data::LibraryData replacedWith;
    auto transfer = makeTransfer (false);

    ASSERT_EQ (transfer.receiveLibrary (*communication, *current,
                                        [&] (const xTV200_data::LibraryData& received) { replacedWith = received; }),
               0)
        << runner.getLastStatusMessage();

    EXPECT_EQ (bytesOf (replacedWith.getProgram (42)), emulator->getMemory().getProgram (42));
    const auto backup = readOnlyBackup (Kind::beforeReceive);
    ASSERT_NE (backup, nullptr);
    EXPECT_TRUE (*backup == *current);
}

TEST_F (SafeLibraryTransferTest, ReceiveOverALibraryWithNothingToLoseKeepsNoCopy)
{
    // The initial library (as at start-up), and one equal to what arrives.
    auto initial = std::make_unique<xTV200_data::LibraryData>();
    initial->initialize();
    auto same = std::make_unique<xTV200_data::LibraryData>();
    auto transfer = makeTransfer (false);
    ASSERT_EQ (transfer.receiveLibrary (*communication, *initial,
                                        [&] (const xTV200_data::LibraryData& received) { *same = received; }),
               0);

    for (const auto* current : { initial.get(), same.get() })
    {
        bool replaced = false;
        ASSERT_EQ (transfer.receiveLibrary (*communication, *current,
                                            [&] (const xTV200_data::LibraryData&) { replaced = true; }),
                   0);
        EXPECT_TRUE (replaced);
    }
    EXPECT_TRUE (backups().list().empty());
}

TEST_F (SafeLibraryTransferTest, ReceiveWhoseBackupFailsReplacesNothing)
{
    ASSERT_TRUE (backupFolder().replaceWithText ("a file where the folder belongs"));
    const auto current = makeLibrary (1);
    bool replaced = false;
    auto transfer = makeTransfer (false);

    EXPECT_EQ (transfer.receiveLibrary (*communication, *current,
                                        [&] (const xTV200_data::LibraryData&) { replaced = true; }),
               Transfer::backupFailed);
    EXPECT_FALSE (replaced);
    EXPECT_TRUE (transfer.getFailureMessage().contains (backupFolder().getFullPathName()));
}

TEST_F (SafeLibraryTransferTest, LibraryWriteWithReadFirstKeepsTheSynthesizersPrograms)
{
    const auto before = synthesizerPrograms();
    const auto source = makeLibrary (3);
    auto transfer = makeTransfer (true);

    ASSERT_EQ (transfer.writeLibrary (*communication, *source, false), 0) << runner.getLastStatusMessage();

    const auto backup = readOnlyBackup (Kind::beforeWrite);
    ASSERT_NE (backup, nullptr);
    for (int i = 0; i < xTV200_data::LibraryData::numPrograms; ++i)
    {
        ASSERT_EQ (bytesOf (backup->getProgram (i)), before[(size_t) i]) << "program " << i;
        ASSERT_EQ (emulator->getMemory().getProgram (i), bytesOf (source->getProgram (i))) << "program " << i;
    }
}

TEST_F (SafeLibraryTransferTest, ProgramWriteWithReadFirstKeepsTheOverwrittenPrograms)
{
    const auto before = synthesizerPrograms();
    const auto source = makeLibrary (5);
    auto transfer = makeTransfer (true);

    ASSERT_EQ (transfer.writeSelectedPrograms (*communication, { 4, 250 }, *source, false), 0)
        << runner.getLastStatusMessage();

    const auto backup = readOnlyBackup (Kind::beforeWrite);
    ASSERT_NE (backup, nullptr);
    for (const int i : { 4, 250 })
    {
        EXPECT_EQ (bytesOf (backup->getProgram (i)), before[(size_t) i]) << "program " << i;
        EXPECT_EQ (emulator->getMemory().getProgram (i), bytesOf (source->getProgram (i))) << "program " << i;
    }
    EXPECT_EQ (backup->getProgram (5), xTV200_data::ProgramData()) << "programs not written are not read";
}

TEST_F (SafeLibraryTransferTest, WritesWhoseBackupFailsLeaveTheSynthesizerUntouched)
{
    ASSERT_TRUE (backupFolder().replaceWithText ("a file where the folder belongs"));
    const auto before = synthesizerPrograms();
    const auto source = makeLibrary (7);
    auto transfer = makeTransfer (true);

    EXPECT_EQ (transfer.writeLibrary (*communication, *source, false), Transfer::backupFailed);
    EXPECT_EQ (transfer.writeSelectedPrograms (*communication, { 1 }, *source, false), Transfer::backupFailed);
    EXPECT_FALSE (transfer.getFailureMessage().isEmpty());
    EXPECT_EQ (emulator->getNumProgramWrites(), 0);
    EXPECT_EQ (synthesizerPrograms(), before);
}

TEST_F (SafeLibraryTransferTest, WriteWithoutReadFirstKeepsNoCopy)
{
    const auto source = makeLibrary (9);
    auto transfer = makeTransfer (false);

    ASSERT_EQ (transfer.writeSelectedPrograms (*communication, { 2 }, *source, false), 0);
    EXPECT_TRUE (backups().list().empty());
    EXPECT_EQ (emulator->getMemory().getProgram (2), bytesOf (source->getProgram (2)));
}
} // namespace
