#include "CommandLineToolTestSupport.h"

#include "file/LibraryBackups.h"
#include "file/LibraryFileReader.h"
#include "midi/emulator/EmulatorMemory.h"

namespace
{
struct ProcessRun
{
    bool finished = false;
    juce::uint32 exitCode = 0;
    juce::String output;
};

/** Runs the real tool (which inherits the fixture's XDG_CONFIG_HOME). */
ProcessRun runTool (juce::StringArray arguments)
{
    arguments.insert (0, TOLMVESK_CLI_PATH);
    juce::ChildProcess process;
    ProcessRun run;

    if (! process.start (arguments, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        return run;

    run.output = process.readAllProcessOutput();
    run.finished = process.waitForProcessToFinish (60 * 1000);
    run.exitCode = process.getExitCode();
    return run;
}

class BackupCommandsProcessTest : public test::ToolFilesTest
{
protected:
    juce::File backupFolder() const
    {
        return path ("config").getChildFile ("VESK/VESK TolmVESK Sound Librarian/Backups");
    }

    std::vector<xTV200_file::LibraryBackups::Entry> backups() const
    {
        return xTV200_file::LibraryBackups (backupFolder(), 20).list();
    }

    static xTV200_data::LibraryData readLibrary (const juce::File& file)
    {
        xTV200_data::LibraryData read;
        EXPECT_EQ (xTV200_file::LibraryFileReader (read).read (file), 0) << file.getFullPathName();
        return read;
    }
};

TEST_F (BackupCommandsProcessTest, ReceiveIntoALibraryKeepsItFirst)
{
    for (const juce::String programs : { "", "3-4" })
    {
        const auto target = writeLibrary ("Target" + programs + ".tvlib");
        auto arguments = juce::StringArray { "receive", target.getFullPathName(), "--virtual-synth" };
        if (programs.isNotEmpty())
            arguments.addArray ({ "--programs", programs });

        const auto run = runTool (arguments);
        ASSERT_TRUE (run.finished);
        ASSERT_EQ (run.exitCode, 0u) << run.output;

        const auto entries = backups();
        ASSERT_FALSE (entries.empty());
        EXPECT_EQ (entries[0].kind, xTV200_file::LibraryBackups::Kind::beforeReceive);
        EXPECT_TRUE (readLibrary (entries[0].file) == library) << programs;
        EXPECT_FALSE (readLibrary (target) == library) << "the receive went ahead";
    }
    EXPECT_EQ (backups().size(), 2u);
}

TEST_F (BackupCommandsProcessTest, ReceiveIntoANewFileKeepsNothing)
{
    const auto run = runTool ({ "receive", path ("New.tvlib").getFullPathName(), "--virtual-synth" });
    ASSERT_EQ (run.exitCode, 0u) << run.output;
    EXPECT_TRUE (backups().empty());
}

TEST_F (BackupCommandsProcessTest, ReceiveWhoseBackupFailsLeavesTheLibrary)
{
    ASSERT_TRUE (backupFolder().getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (backupFolder().replaceWithText ("a file where the folder belongs"));
    const auto target = writeLibrary();
    juce::MemoryBlock before;
    ASSERT_TRUE (target.loadFileAsData (before));

    const auto run = runTool ({ "receive", target.getFullPathName(), "--virtual-synth" });
    EXPECT_EQ (run.exitCode, 2u) << run.output;
    EXPECT_TRUE (run.output.contains ("nothing was replaced")) << run.output;
    juce::MemoryBlock after;
    ASSERT_TRUE (target.loadFileAsData (after));
    EXPECT_EQ (after, before);
}

TEST_F (BackupCommandsProcessTest, WriteWithReadFirstKeepsTheSynthesizersPrograms)
{
    const auto source = writeLibrary();
    const auto run = runTool ({ "write", source.getFullPathName(), "--programs", "2,300", "--read-before-write",
                                "--virtual-synth" });
    ASSERT_EQ (run.exitCode, 0u) << run.output;

    const auto entries = backups();
    ASSERT_EQ (entries.size(), 1u);
    EXPECT_EQ (entries[0].kind, xTV200_file::LibraryBackups::Kind::beforeWrite);

    const auto kept = readLibrary (entries[0].file);
    const auto& factory = xTV200_midi::EmulatorMemory::getFactoryPrograms();
    for (const int index : { 1, 299 })
        EXPECT_EQ (juce::MemoryBlock (kept.getProgram (index).getBytes(), xTV200_data::ProgramData::numBytes),
                   factory[(size_t) index])
            << "program " << index;

    const auto plain = runTool ({ "write", source.getFullPathName(), "--programs", "2", "--virtual-synth" });
    ASSERT_EQ (plain.exitCode, 0u) << plain.output;
    EXPECT_EQ (backups().size(), 1u) << "without --read-before-write nothing is read or kept";
}

TEST_F (BackupCommandsProcessTest, BackupsListsNewestFirst)
{
    const xTV200_file::LibraryBackups kept (backupFolder(), 20);
    const auto older = juce::Time (2026, 0, 2, 3, 4, 5, 0, false);
    const auto newer = juce::Time (2026, 5, 2, 3, 4, 5, 0, false);
    ASSERT_TRUE (kept.keep (library, xTV200_file::LibraryBackups::Kind::beforeReceive, older).wasOk());
    ASSERT_TRUE (kept.keep (library, xTV200_file::LibraryBackups::Kind::beforeWrite, newer).wasOk());

    const auto text = runTool ({ "backups" });
    ASSERT_EQ (text.exitCode, 0u) << text.output;
    const auto lines = juce::StringArray::fromLines (text.output.trimEnd());
    ASSERT_EQ (lines.size(), 2);
    EXPECT_TRUE (lines[0].startsWith ("2026-06-02T03:04:05.000Z\twrite\t")) << lines[0];
    EXPECT_TRUE (lines[1].startsWith ("2026-01-02T03:04:05.000Z\treceive\t")) << lines[1];

    const auto json = runTool ({ "backups", "--json" });
    ASSERT_EQ (json.exitCode, 0u) << json.output;
    const auto parsed = juce::JSON::parse (json.output);
    ASSERT_TRUE (parsed.isArray()) << json.output;
    ASSERT_EQ (parsed.size(), 2);
    EXPECT_EQ (parsed[0]["kind"].toString(), "write");
    EXPECT_EQ (parsed[1]["kind"].toString(), "receive");
    EXPECT_EQ (parsed[1]["file"].toString(), kept.list()[1].file.getFullPathName());
    EXPECT_EQ (parsed[1]["time"].toString(), "2026-01-02T03:04:05.000Z");
}
} // namespace
