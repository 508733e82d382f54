#include "CommandLineToolTestSupport.h"
#include "file/LibraryFileReader.h"
#include "file/TonexaLibraryDataImporter.h"
#include "file/TonexaTestFileWriter.h"

namespace
{
/** Reads the JSON file named by argv[1] as a strict parser does (ASCII or
    UTF-8 only, no NaN or Infinity, no repeated keys) and prints one line per
    program: number, then the hex code points of name, programmer and comment,
    separated by "|". */
const char* const strictReader = R"(
import json, sys
def reject(what):
    raise ValueError('not JSON: ' + what)
def unique(pairs):
    keys = [key for key, _ in pairs]
    if len(keys) != len(set(keys)):
        reject('repeated key')
    return dict(pairs)
text = open(sys.argv[1], 'rb').read().decode('utf-8')
document = json.loads(text, parse_constant=reject, object_pairs_hook=unique)
points = lambda s: ' '.join('%x' % ord(c) for c in s)
for p in document['programs']:
    print('%d|%s|%s|%s' % (p['number'], points(p['name']), points(p['programmer']), points(p['comment'])))
)";

juce::String codePoints (const juce::String& text)
{
    juce::StringArray points;

    for (auto pointer = text.getCharPointer(); ! pointer.isEmpty();)
        points.add (juce::String::toHexString (static_cast<int> (pointer.getAndAdvance())));

    return points.joinIntoString (" ");
}

bool run (const juce::StringArray& command, juce::String& output)
{
    juce::ChildProcess process;

    if (! process.start (command))
        return false;

    output = process.readAllProcessOutput();
    return process.waitForProcessToFinish (60 * 1000) && process.getExitCode() == 0;
}

class InfoJsonProcessTest : public test::ToolFilesTest
{
protected:
    /** Runs the real tool's info --json on the file and reads its output back
        with Python's strict parser; the lines of strictReader. */
    juce::StringArray readStrictly (const juce::File& file)
    {
        const auto json = path ("out.json").getFullPathName();
        juce::String output;
        EXPECT_TRUE (run ({"sh", "-c", "\"$0\" info \"$1\" --json > \"$2\"", TOLMVESK_CLI_PATH,
                           file.getFullPathName(), json},
                          output))
            << output;
        EXPECT_TRUE (run ({"python3", "-c", strictReader, json}, output)) << output;
        return test::linesOf (output.toStdString());
    }

    static juce::String expectedLine (int index, const xTV200_data::ProgramData& expected)
    {
        return juce::String (index + 1) + "|" + codePoints (expected.getName()) + "|" +
               codePoints (expected.getInformation().programmer) + "|" +
               codePoints (expected.getInformation().comment);
    }
};

TEST_F (InfoJsonProcessTest, EveryByteInANameGivesJsonThatParsesToTheName)
{
    // Program b's name holds byte b between markers, twice, and beside the
    // characters JSON escapes; its texts hold the character b.
    for (int byte = 0; byte < 256; ++byte)
    {
        auto& named = library.getProgram (byte);
        const juce::uint8 name[] = {'<', static_cast<juce::uint8> (byte),
                                    '"', '\\',
                                    '/', static_cast<juce::uint8> (byte),
                                    '>', ' ',
                                    ' ', ' ',
                                    ' ', ' '};
        named.setBytes (name, sizeof (name));
        const auto character = juce::String::charToString (static_cast<juce::juce_wchar> (byte));
        named.getInformation().programmer = "p" + character;
        named.getInformation().comment = character + "\a\b\x1f\x7f" + juce::String::charToString (0x1f3b9);
    }

    const auto file = writeLibrary();

    // What the texts are after the library file's own round trip.
    auto written = std::make_unique<xTV200_data::LibraryData>();
    ASSERT_EQ (xTV200_file::LibraryFileReader (*written).read (file), 0);

    const auto lines = readStrictly (file);
    ASSERT_EQ (lines.size(), 300);

    for (int index = 0; index < 300; ++index)
        EXPECT_EQ (lines[index], expectedLine (index, written->getProgram (index)));
}

TEST_F (InfoJsonProcessTest, TextsThatAreNotUtf8GiveJsonThatParses)
{
    // The older editor's files hold 8-bit texts in whatever encoding its
    // users had: Latin-1, Shift_JIS, or bytes cut off mid-sequence.
    std::vector<juce::MemoryBlock> chunks;
    const char* const texts[] = {"Ren\xe9 \x07", "\x83\x65\x83\x58\x83\x67", "\xe6\x97",
                                 "\xff\xfe\x80", "\xc0\xaf\xed\xa0\x80",     "ok \xc3\xa9"};

    for (int index = 0; index < test::TonexaTestFileWriter::numPrograms; ++index)
    {
        auto chunkProgram = test::TonexaTestFileWriter::makeProgram (index);
        chunkProgram.programmer = texts[index % 6];
        chunkProgram.comment = std::string (texts[(index + 1) % 6]) + texts[(index + 2) % 6];
        chunks.push_back (test::TonexaTestFileWriter::programChunk (chunkProgram));
    }

    const auto bytes = test::TonexaTestFileWriter::file (
        {test::TonexaTestFileWriter::programSet (chunks),
         test::TonexaTestFileWriter::globalDataChunk (test::TonexaTestFileWriter::makeFavorites()),
         test::TonexaTestFileWriter::chunk ("TV200Xtra", {})});
    const auto file = path ("Old.XTV200_all");
    ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));

    auto imported = std::make_unique<xTV200_data::LibraryData>();
    ASSERT_EQ (xTV200_file::TonexaLibraryDataImporter (*imported).read (file), 0);
    EXPECT_EQ (imported->getProgram (0).getInformation().programmer,
               juce::String (juce::CharPointer_UTF8 ("Ren\xc3\xa9 \x07")));

    const auto lines = readStrictly (file);
    ASSERT_EQ (lines.size(), 300);

    for (int index = 0; index < 300; ++index)
        EXPECT_EQ (lines[index], expectedLine (index, imported->getProgram (index)));

    // Each byte of a text that is no strict UTF-8 stays the character of its
    // number, even where a lax decoder would read "/" and a lone surrogate.
    EXPECT_TRUE (lines[4].contains ("|c0 af ed a0 80|")) << lines[4];
    EXPECT_TRUE (lines[0].contains ("|52 65 6e e9 20 7|")) << lines[0];
}
} // namespace
