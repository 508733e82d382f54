/*
 * Tests the zip writer's output. A whole library must come out as a favourites entry, then 300
 * program pairs, then the table of contents, with every entry deflated. A writer filled by hand
 * must produce exact XML text for each document, including escaping and CRLF line ends. Writing
 * the same library twice must give identical bytes. The last test checks that the writer's
 * streamed table of contents equals the text the XML tree writer makes from createTableOfContents,
 * for several mixes of entry kinds.
 */
#include "file/ZipLibraryFileWriter.h"
#include "file/FileResultCodes.h"
#include "data/xml/XmlDocumentText.h"
#include "file/LibraryFileWriter.h"
#include "LibraryFileTestSupport.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
// Prefix of every expected document: the XML declaration, then an empty line, each line ending in
// CRLF.
const char* const declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n";

TEST (ZipLibraryFileWriter, WritesALibraryAs602EntriesInTheirOrder)
{
    test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("All.tvlib");
    const auto library = test::makeDistinctLibrary();

    ASSERT_EQ (xTV200_file::LibraryFileWriter (*library).write (file), file::WriteResult::noError);

    // Expected order is 1 + 300 × 2 + 1 = 602 names: favourites first, then Prog_000 to Prog_299
    // with each program's prog_bin before its prog_info, and the table of contents last.
    juce::StringArray expected{"FavoriteData.fav_data"};
    for (int index = 0; index < 300; ++index)
    {
        const auto base = juce::String::formatted ("Prog_%03d", index);
        expected.add (base + ".prog_bin");
        expected.add (base + ".prog_info");
    }
    expected.add ("FileInformation.xml");

    const auto bytes = test::readFile (file);
    EXPECT_EQ (test::entryNames (bytes), expected);

    // Every entry deflated (method 8), as other tools expect of our files.
    const auto archive = test::openArchive (bytes);
    // Streaming the index into the failure message names the entry whose method is not 8.
    for (int index = 0; index < archive->getNumEntries(); ++index)
        EXPECT_EQ (archive->getEntryRecord (index)->method, 8) << index;
}

TEST (ZipLibraryFileWriter, WritesTheTableOfContentsAndDocumentsByteForByte)
{
    test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("One.tvpreset");

    // Only bank 5 is set here, to 290 to 297; the other banks keep their defaults, which the
    // expected text reads back through getValue.
    xTV200_data::FavoriteData favorites;
    for (int slot = 0; slot < 8; ++slot)
        favorites.setValue (5, slot, 290 + slot);

    xTV200_data::PresetInformation preset;
    preset.dataID = "ID-42";
    preset.name = "Night & Day";
    // A non-ASCII author; the expected text shows such characters written as numeric character
    // references, not raw UTF-8.
    preset.author = juce::String::fromUTF8 ("Zo\xc3\xab");
    // A negative version must be written as-is, as "-3".
    preset.version = -3;
    preset.date = "2024/05/06";
    preset.prefix = "<N>";
    preset.copyright = "\"C\"";

    xTV200_data::ProgramData program;
    program.getInformation().programmer = "A & B";
    program.getInformation().comment = juce::String::fromUTF8 ("caf\xc3\xa9 <1>");
    // Set but absent from the expected prog_info text, so this checks that the field is left out.
    program.getInformation().playListID = "never written";

    xTV200_file::ZipLibraryFileWriter writer;
    writer.addFavoriteData (favorites);
    writer.addPresetInformation (preset);
    writer.addProgramData (program);
    ASSERT_EQ (writer.writeToFile (file), file::WriteResult::noError);

    const auto bytes = test::readFile (file);
    // Entries follow the order of the add calls, by kind, and the table of contents always comes
    // last.
    EXPECT_EQ (test::entryNames (bytes),
               juce::StringArray ({"FavoriteData.fav_data", "PresetInformation.xml", "Prog_000.prog_bin",
                                   "Prog_000.prog_info", "FileInformation.xml"}));

    EXPECT_EQ (test::entryText (bytes, "FileInformation.xml"),
               juce::String (declaration) +
                   "<VeskMSLibrarian_Data>\r\n"
                   "  <Product>TolmVESK</Product>\r\n"
                   "  <Contents NumFavoriteData=\"1\" NumProgramData=\"1\" NumPresetInformation=\"1\">\r\n"
                   "    <FavoriteData>\r\n"
                   "      <File>FavoriteData.fav_data</File>\r\n"
                   "    </FavoriteData>\r\n"
                   "    <PresetInformation>\r\n"
                   "      <File>PresetInformation.xml</File>\r\n"
                   "    </PresetInformation>\r\n"
                   "    <ProgramData>\r\n"
                   "      <Information>Prog_000.prog_info</Information>\r\n"
                   "      <ProgramBinary>Prog_000.prog_bin</ProgramBinary>\r\n"
                   "    </ProgramData>\r\n"
                   "  </Contents>\r\n"
                   "</VeskMSLibrarian_Data>\r\n");

    juce::String expectedFavorites = juce::String (declaration) + "<TolmVESK_Favorite>\r\n";
    // Six banks of eight Data values each, built the same way the writer lays them out.
    for (int bank = 0; bank < 6; ++bank)
    {
        expectedFavorites << "  <Bank>\r\n";
        for (int slot = 0; slot < 8; ++slot)
            expectedFavorites << "    <Data>" << (bank == 5 ? 290 + slot : favorites.getValue (bank, slot))
                              << "</Data>\r\n";
        expectedFavorites << "  </Bank>\r\n";
    }
    expectedFavorites << "</TolmVESK_Favorite>\r\n";
    EXPECT_EQ (test::entryText (bytes, "FavoriteData.fav_data"), expectedFavorites);

    // Ampersand, angle brackets and quotes must all be escaped as entities.
    EXPECT_EQ (test::entryText (bytes, "PresetInformation.xml"),
               juce::String (declaration) + "<TolmVESK_Preset>\r\n"
                                            "  <DataID>ID-42</DataID>\r\n"
                                            "  <Name>Night &amp; Day</Name>\r\n"
                                            "  <Author>Zo&#235;</Author>\r\n"
                                            "  <Version>-3</Version>\r\n"
                                            "  <Date>2024/05/06</Date>\r\n"
                                            "  <Prefix>&lt;N&gt;</Prefix>\r\n"
                                            "  <Copyright>&quot;C&quot;</Copyright>\r\n"
                                            "</TolmVESK_Preset>\r\n");

    // The program's information entry holds only the programmer and the comment, escaped the same
    // way as the preset.
    EXPECT_EQ (test::entryText (bytes, "Prog_000.prog_info"),
               juce::String (declaration) + "<TolmVESK_ProgramInformation>\r\n"
                                            "  <Programmer>A &amp; B</Programmer>\r\n"
                                            "  <Comment>caf&#233; &lt;1&gt;</Comment>\r\n"
                                            "</TolmVESK_ProgramInformation>\r\n");
}

// Two separate writes of one library must compare byte for byte, so no part of the archive may
// differ between runs.
TEST (ZipLibraryFileWriter, WritesTheSameBytesForTheSameLibrary)
{
    test::TemporaryFolder folder;
    const auto library = test::makeDistinctLibrary();
    const auto first = folder.getChildFile ("first.tvlib");
    const auto second = folder.getChildFile ("second.tvlib");

    ASSERT_EQ (xTV200_file::LibraryFileWriter (*library).write (first), file::WriteResult::noError);
    ASSERT_EQ (xTV200_file::LibraryFileWriter (*library).write (second), file::WriteResult::noError);
    EXPECT_EQ (test::readFile (first), test::readFile (second));
}
} // namespace

namespace
{
// Reference rendering: builds the element tree, writes it as text, and returns its UTF-8 bytes
// without a terminator, so it compares directly with the streamed output.
juce::MemoryBlock treeTableOfContents (const xTV200_file::ZipLibraryFileWriter& writer)
{
    const auto text = xTV200_data::XmlDocumentText::write (*writer.createTableOfContents());
    return {text.toRawUTF8(), text.getNumBytesAsUTF8()};
}

// The path under test: the table of contents is streamed straight into memory, with no element
// tree built.
juce::MemoryBlock straightTableOfContents (const xTV200_file::ZipLibraryFileWriter& writer)
{
    juce::MemoryOutputStream out;
    writer.writeTableOfContents (out);
    return out.getMemoryBlock();
}

TEST (ZipLibraryFileWriter, WritesTheTableOfContentsAsTheTreeWriterWouldForEveryKindOfFile)
{
    struct Case
    {
        const char* what;
        int numFavorites, numPresets, numPrograms;
    };

    // Counts of zero, one and more than one of each kind; 1001 programs goes past the 300 a
    // library holds, and each "alone" case leaves the other kinds empty.
    const Case cases[] = {
        {"nothing", 0, 0, 0},     {"a library", 1, 0, 300}, {"a preset", 1, 1, 300},
        {"a program file", 0, 0, 1}, {"favourites alone", 1, 0, 0}, {"a preset alone", 0, 1, 0},
        {"more than one of each", 2, 2, 1001},
    };

    for (const auto& c : cases)
    {
        xTV200_file::ZipLibraryFileWriter writer;

        // Default-constructed records are enough, since only the counts and kinds shape the table
        // of contents.
        for (int i = 0; i < c.numFavorites; ++i)
            writer.addFavoriteData ({});
        for (int i = 0; i < c.numPresets; ++i)
            writer.addPresetInformation ({});
        for (int i = 0; i < c.numPrograms; ++i)
            writer.addProgramData ({});

        // The case label names which mix of counts failed.
        EXPECT_EQ (straightTableOfContents (writer), treeTableOfContents (writer)) << c.what;
    }
}
} // namespace
