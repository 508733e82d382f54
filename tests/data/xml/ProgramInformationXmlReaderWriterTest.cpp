#include "data/xml/ProgramInformationXmlReaderWriter.h"
#include "data/xml/XmlDocumentText.h"

#include <gtest/gtest.h>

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

// Names come from the synthesizer and from files of other programs: any
// character they hold must come out as the element tree writes it.
TEST (ProgramInformationXmlReaderWriter, WritesTheDocumentByteForByteAsTheTreeWriterDoes)
{
    const juce::String texts[] = {
        {},
        "Plain Name 12",
        "A & B <c> \"d\" 'e' ;:-()_+=?!$#@[]/|*%~{}\\",
        "tab\there, bell\a, escape\x1b, delete\x7f",
        "line\r\nend\rcarriage\nfeed",
        everyCharacterUpTo (0x17f),
        juce::String::fromUTF8 (
            "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e \xf0\x9f\x98\x80 \xef\xbf\xbd \xef\xbf\xbf"),
        "   ",
    };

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
} // namespace
