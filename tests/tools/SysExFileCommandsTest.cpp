#include "CommandLineToolTestSupport.h"
#include "file/LibraryFileReader.h"
#include "midi/SysExGenerator.h"

namespace
{
using test::linesOf;
using test::runTool;

/** Splits the file named by argv[1] into SysEx messages at F0 ... F7, as a
    tool that sends a .syx file does, unpacks each dump's 7-bit data on its own
    and prints one line per message: its length, its function byte (hex) and,
    for dumps, the program number (or -) and the first 12 data bytes as text. */
const char* const independentSplitter = R"(
import sys
data = open(sys.argv[1], 'rb').read()
start = None
for i, b in enumerate(data):
    if b == 0xF0:
        assert start is None, 'F0 inside a message at %d' % i
        start = i
    elif b == 0xF7:
        m = data[start:i + 1]
        start = None
        assert m[1:6] == bytes([0x42, 0x30, 0x00, 0x01, 0x18]), m[:7].hex()
        function = m[6]
        body = m[9:-1] if function == 0x4C else m[7:-1]
        out = []
        for g in range(0, len(body), 8):
            top = body[g]
            out += [b | (((top >> k) & 1) << 7) for k, b in enumerate(body[g + 1:g + 8])]
        number = str(m[7] | (m[8] << 7)) if function == 0x4C else '-'
        print('%d %02x %s %s' % (len(m), function, number, bytes(out[:12]).decode('latin-1')))
    else:
        assert start is not None and b < 0x80, 'a stray byte at %d' % i
assert start is None, 'the file ends inside a message'
)";

bool runSplitter (const juce::File& file, juce::StringArray& lines)
{
    juce::ChildProcess process;

    if (! process.start (juce::StringArray {"python3", "-c", independentSplitter, file.getFullPathName()}))
        return false;

    lines = linesOf (process.readAllProcessOutput().toStdString());
    return process.waitForProcessToFinish (60 * 1000) && process.getExitCode() == 0;
}

class SysExFileCommandsTest : public test::ToolFilesTest
{
protected:
    xTV200_data::LibraryData readLibrary (const juce::File& file)
    {
        xTV200_data::LibraryData read;
        EXPECT_EQ (xTV200_file::LibraryFileReader (read).read (file), 0);
        return read;
    }

    /** The library's sounds: what a dump carries, without programmer and comment. */
    xTV200_data::LibraryData soundsOf (const xTV200_data::LibraryData& source)
    {
        auto sounds = source;
        for (int index = 0; index < xTV200_data::LibraryData::numPrograms; ++index)
            sounds.getProgram (index).getInformation() = {};
        return sounds;
    }

    juce::File exportSyx (const juce::StringArray& options, const juce::String& name = "out.syx")
    {
        const auto output = path (name);
        juce::StringArray arguments {"export-syx", writeLibrary().getFullPathName(), output.getFullPathName()};
        arguments.addArray (options);
        const auto run = runTool (arguments);
        EXPECT_EQ (run.status, 0) << run.err;
        return output;
    }
};

TEST_F (SysExFileCommandsTest, AnExportedLibrarySplitsIntoTheWriteMessages)
{
    juce::StringArray lines;
    ASSERT_TRUE (runSplitter (exportSyx ({}), lines)) << lines.joinIntoString ("\n");

    ASSERT_EQ (lines.size(), 301);
    EXPECT_EQ (lines[0], "376 4c 0 Warm Pad    ");
    EXPECT_EQ (lines[1], "376 4c 1 Fat Bass    ");
    EXPECT_EQ (lines[299], "376 4c 299 Last One    ");
    EXPECT_TRUE (lines[300].startsWith ("264 51 - ")) << lines[300];
}

TEST_F (SysExFileCommandsTest, ExportAndImportRoundTripInEveryForm)
{
    {
        const auto imported = path ("whole.tvlib");
        const auto run = runTool ({"import-syx", exportSyx ({}).getFullPathName(), imported.getFullPathName()});
        ASSERT_EQ (run.status, 0) << run.err;
        EXPECT_EQ (linesOf (run.out)[0], "Imported 300 programs and the favourites into " + imported.getFullPathName());
        EXPECT_TRUE (readLibrary (imported) == soundsOf (library));
    }

    {
        juce::StringArray lines;
        const auto numbered = exportSyx ({"--programs", "300,2"}, "numbered.syx");
        ASSERT_TRUE (runSplitter (numbered, lines));
        EXPECT_EQ (lines, juce::StringArray ({"376 4c 299 Last One    ", "376 4c 1 Fat Bass    "}));

        const auto imported = path ("numbered.tvlib");
        ASSERT_EQ (runTool ({"import-syx", numbered.getFullPathName(), imported.getFullPathName()}).status, 0);
        const auto read = readLibrary (imported);
        EXPECT_EQ (read.getProgram (299), soundsOf (library).getProgram (299));
        EXPECT_EQ (read.getProgram (1), soundsOf (library).getProgram (1));
        EXPECT_EQ (read.getProgram (0), xTV200_data::ProgramData());
    }

    {
        juce::StringArray lines;
        const auto current = exportSyx ({"--programs", "2,1", "--as-current"}, "current.syx");
        ASSERT_TRUE (runSplitter (current, lines));
        EXPECT_EQ (lines, juce::StringArray ({"374 40 - Fat Bass    ", "374 40 - Warm Pad    "}));

        // Into an existing library, to the slots named: everything else stays.
        const auto existing = writeLibrary ("Existing.tvlib");
        const auto run = runTool ({"import-syx", current.getFullPathName(), existing.getFullPathName(), "--slots", "10-11"});
        ASSERT_EQ (run.status, 0) << run.err;
        auto expected = library;
        expected.getProgram (9) = soundsOf (library).getProgram (1);
        expected.getProgram (10) = soundsOf (library).getProgram (0);
        EXPECT_TRUE (readLibrary (existing) == expected);
    }
}

TEST_F (SysExFileCommandsTest, ImportReportsSkippedMessagesAndRefusesBadFiles)
{
    const auto exported = exportSyx ({"--programs", "1"});
    juce::MemoryBlock bytes;
    ASSERT_TRUE (exported.loadFileAsData (bytes));
    const juce::uint8 otherMaker[] = {0xF0, 0x43, 0x10, 0x4C, 0x00, 0xF7};

    juce::MemoryBlock mixed (otherMaker, sizeof (otherMaker));
    mixed.append (bytes.getData(), bytes.getSize());
    mixed.append (otherMaker, sizeof (otherMaker));
    const auto mixedFile = path ("mixed.syx");
    ASSERT_TRUE (mixedFile.replaceWithData (mixed.getData(), mixed.getSize()));

    const auto target = path ("target.tvlib");
    const auto run = runTool ({"import-syx", mixedFile.getFullPathName(), target.getFullPathName()});
    ASSERT_EQ (run.status, 0) << run.err;
    EXPECT_EQ (linesOf (run.out)[1], "Skipped 2 other messages (other devices, requests, short messages)");

    auto broken = mixed;
    broken.removeSection (sizeof (otherMaker) + 100, 1); // the dump, after the other maker's message, one byte short
    const auto brokenFile = path ("broken.syx");
    ASSERT_TRUE (brokenFile.replaceWithData (broken.getData(), broken.getSize()));
    const auto nothingFile = path ("nothing.syx");
    ASSERT_TRUE (nothingFile.replaceWithData (otherMaker, sizeof (otherMaker)));

    const std::pair<juce::File, juce::String> cases[] = {
        {brokenFile, "error: 3 The message at byte 6 of the file is broken. Nothing was imported. ("},
        {nothingFile, "error: 2 The file holds no program or global data of the TolmVESK. ("},
        {path ("missing.syx"), "error: 1 Failed to open the file. ("},
    };

    const auto existing = writeLibrary ("Kept.tvlib");
    juce::MemoryBlock before;
    ASSERT_TRUE (existing.loadFileAsData (before));

    for (const auto& [input, message] : cases)
    {
        const auto failed = runTool ({"import-syx", input.getFullPathName(), existing.getFullPathName()});
        EXPECT_EQ (failed.status, 2) << input.getFileName();
        EXPECT_TRUE (juce::String (failed.err).startsWith (message)) << failed.err;
        juce::MemoryBlock after;
        ASSERT_TRUE (existing.loadFileAsData (after));
        EXPECT_EQ (after, before) << input.getFileName();
    }
}

TEST_F (SysExFileCommandsTest, WrongCommandLinesAreRefused)
{
    const auto lib = writeLibrary().getFullPathName();
    const auto syx = path ("out.syx").getFullPathName();
    const std::vector<juce::StringArray> cases = {
        {"export-syx", lib},
        {"export-syx", lib, path ("out.mid").getFullPathName()},
        {"export-syx", writeProgram().getFullPathName(), syx},
        {"export-syx", lib, syx, "--as-current"},
        {"export-syx", lib, syx, "--programs", "0"},
        {"import-syx", syx, path ("out.tvprog").getFullPathName()},
        {"import-syx", syx, lib, "--slots", "1-"},
    };

    for (const auto& arguments : cases)
    {
        const auto run = runTool (arguments);
        EXPECT_EQ (run.status, 1) << arguments.joinIntoString (" ");
        EXPECT_FALSE (path ("out.syx").exists()) << arguments.joinIntoString (" ");
    }

    const auto current = exportSyx ({"--programs", "1-3", "--as-current"}, "three.syx");
    EXPECT_EQ (runTool ({"import-syx", current.getFullPathName(), lib, "--slots", "1,2"}).status, 1);
}
} // namespace
