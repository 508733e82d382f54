#include "data/xml/ProgramInformationXmlReaderWriter.h"
#include "base/BoundedXmlReader.h"
#include "data/xml/XmlDocumentText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace
{
using xTV200_data::ProgramInformation;
using xTV200_data::ProgramInformationXmlReaderWriter;

juce::String everyCharacterUpTo (juce::juce_wchar last)
{
    juce::String text;
    for (juce::juce_wchar c = 1; c <= last; ++c)
        text += juce::String::charToString (c);
    return text;
}

juce::MemoryBlock writtenByTheTree (const ProgramInformation& information)
{
    const auto text =
        xTV200_data::XmlDocumentText::write (*ProgramInformationXmlReaderWriter::createXml (information));
    return {text.toRawUTF8(), text.getNumBytesAsUTF8()};
}

juce::MemoryBlock writtenStraight (const ProgramInformation& information)
{
    juce::MemoryOutputStream out;
    ProgramInformationXmlReaderWriter::writeDocument (information, out);
    return out.getMemoryBlock();
}

const auto wideCharacters = juce::String::fromUTF8 (
    "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e \xf0\x9f\x98\x80 \xef\xbf\xbd \xef\xbf\xbf");
const auto ideographicSpace = juce::String::fromUTF8 ("\xe3\x80\x80");

/** Texts a name may hold, from the synthesizer or from other programs' files. */
std::vector<juce::String> oddTexts()
{
    return {
        {},
        "Plain Name 12",
        "A & B <c> \"d\" 'e' ;:-()_+=?!$#@[]/|*%~{}\\",
        "tab\there, bell\a, escape\x1b, delete\x7f",
        "line\r\nend\rcarriage\nfeed",
        everyCharacterUpTo (0x17f),
        wideCharacters,
        wideCharacters + "!",
        "   ",
        " \t\r\n ",
        ideographicSpace,
        " padded ",
    };
}

// Names come from the synthesizer and from files of other programs: any
// character they hold must come out as the element tree writes it.
TEST (ProgramInformationXmlReaderWriter, WritesTheDocumentByteForByteAsTheTreeWriterDoes)
{
    const auto texts = oddTexts();

    for (const auto& programmer : texts)
    {
        for (const auto& comment : {juce::String(), juce::String ("Comment"), programmer + "!"})
        {
            ProgramInformation information;
            information.programmer = programmer;
            information.comment = comment;
            information.playListID = "never written";
            information.searchWord = "<never>";

            EXPECT_EQ (writtenStraight (information), writtenByTheTree (information))
                << "programmer " << programmer.quoted() << ", comment " << comment.quoted();
        }
    }
}
struct ReadOutcome
{
    bool read = false;
    juce::String programmer, comment, playListID;
};

/** What the general reader makes of the bytes, the way a library is read. */
ReadOutcome readByTheTree (const juce::MemoryBlock& bytes)
{
    ReadOutcome outcome;
    ProgramInformation information;
    information.playListID = "kept";

    const auto root =
        BoundedXmlReader::parse (xTV200_data::XmlDocumentText::decodeUtf8 (bytes.getData(), bytes.getSize()));
    outcome.read = root != nullptr && ProgramInformationXmlReaderWriter::readXml (*root, information);
    outcome.programmer = information.programmer;
    outcome.comment = information.comment;
    outcome.playListID = information.playListID;
    return outcome;
}

/** What the direct reader makes of them; nothing when it leaves them to the general reader. */
std::optional<ReadOutcome> readStraight (const juce::MemoryBlock& bytes)
{
    ProgramInformation information;
    information.playListID = "kept";

    if (! ProgramInformationXmlReaderWriter::readPlainDocument (bytes.getData(), bytes.getSize(),
                                                                information))
        return std::nullopt;

    return ReadOutcome{true, information.programmer, information.comment, information.playListID};
}

void expectSameOutcome (const juce::MemoryBlock& bytes, bool takenStraight, const juce::String& what)
{
    const auto straight = readStraight (bytes);
    EXPECT_EQ (straight.has_value(), takenStraight) << what;

    if (! straight.has_value())
        return;

    const auto tree = readByTheTree (bytes);
    EXPECT_TRUE (tree.read) << what;
    EXPECT_EQ (straight->programmer, tree.programmer) << what;
    EXPECT_EQ (straight->comment, tree.comment) << what;
    EXPECT_EQ (straight->playListID, tree.playListID) << what;
}

juce::MemoryBlock bytesOf (const char* text)
{
    return {text, std::strlen (text)};
}

TEST (ProgramInformationXmlReaderWriter, ReadsItsOwnDocumentsStraightAsTheGeneralReaderDoes)
{
    for (const auto& programmer : oddTexts())
    {
        ProgramInformation information;
        information.programmer = programmer;
        information.comment = "Comment " + programmer;

        // Whether characters beyond ASCII are whitespace the general reader
        // decides by the locale: a text of nothing else is left to it.
        const bool isPlain = programmer != wideCharacters && programmer != ideographicSpace;
        expectSameOutcome (writtenStraight (information), isPlain, "programmer " + programmer.quoted());
    }
}

TEST (ProgramInformationXmlReaderWriter, LeavesEveryOtherLayoutToTheGeneralReader)
{
    const auto document = [] (const char* programmer)
    {
        return std::string (
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<TolmVESK_ProgramInformation>\r\n"
                   "  <Programmer>") +
               programmer + "</Programmer>\r\n  <Comment>c</Comment>\r\n</TolmVESK_ProgramInformation>\r\n";
    };

    struct Case
    {
        std::string bytes;
        bool takenStraight;
    };

    const Case cases[] = {
        {document ("&apos;&#32;&#9;&#233;&#128512;"), true},
        {document ("&#32;&#9;"), true}, // whitespace alone, from references too
        {document ("&AMP;"), false},
        {document ("&#x41;"), false},
        {document ("&#0;"), false},
        {document ("&#55296;"), false},
        {document ("&#1114112;"), false},
        {document ("&#12345678;"), false},
        {document ("&unknown;"), false},
        {document ("a<![CDATA[b]]>"), false},
        {document ("a<!-- b -->c"), false},
        {document ("a<b>c</b>"), false},
        {document ("\xff\xfe"), false},
        {document ("\x1c"), false},
        {document ("\x1c"
                   "x"),
         true},
        {std::string (document ("a")).append (1, '\0'), false},
        {document ("a") + "<!-- after -->", false},
        {"<TolmVESK_ProgramInformation><Programmer>a</Programmer><Comment>c</Comment></"
         "TolmVESK_ProgramInformation>",
         false},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<tolmvesk_programinformation>\r\n  <Programmer>a"
         "</Programmer>\r\n  <Comment>c</Comment>\r\n</tolmvesk_programinformation>\r\n",
         false},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<TolmVESK_ProgramInformation>\r\n  <Programmer>a"
         "</Programmer>\r\n  <Comment>c</Comment>\r\n  <PlayListID>p</PlayListID>\r\n"
         "</TolmVESK_ProgramInformation>\r\n",
         false},
        {"", false},
    };

    for (const auto& c : cases)
        expectSameOutcome ({c.bytes.data(), c.bytes.size()}, c.takenStraight,
                           juce::String (c.bytes).quoted());

    EXPECT_FALSE (readStraight (bytesOf ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n")).has_value());
}
} // namespace
