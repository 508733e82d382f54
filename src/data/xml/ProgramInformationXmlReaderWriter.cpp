#include "data/xml/ProgramInformationXmlReaderWriter.h"

#include "data/xml/PlainXmlCursor.h"
#include "data/xml/XmlDocumentText.h"

namespace xTV200_data
{
std::unique_ptr<juce::XmlElement>
ProgramInformationXmlReaderWriter::createXml (const ProgramInformation& information)
{
    auto root = std::make_unique<juce::XmlElement> (rootName);
    root->createNewChildElement ("Programmer")->addTextElement (information.programmer);
    root->createNewChildElement ("Comment")->addTextElement (information.comment);
    return root;
}

void ProgramInformationXmlReaderWriter::writeDocument (const ProgramInformation& information,
                                                       juce::OutputStream& out)
{
    XmlDocumentText::writeDeclaration (out);
    out << '<' << rootName << '>';
    XmlDocumentText::writeTextElement (out, 2, "Programmer", information.programmer);
    XmlDocumentText::writeTextElement (out, 2, "Comment", information.comment);
    XmlDocumentText::writeNewLine (out, 0);
    out << "</" << rootName << '>';
    XmlDocumentText::writeNewLine (out, 0);
}

bool ProgramInformationXmlReaderWriter::readPlainDocument (const void* bytes, size_t numBytes,
                                                           ProgramInformation& information)
{
    static const auto start = std::string ("<") + rootName + ">\r\n  <Programmer>";
    static const auto end = std::string ("</Comment>\r\n</") + rootName + ">\r\n";

    PlainXmlCursor cursor (bytes, numBytes);
    juce::String programmer, comment;

    if (! (cursor.skipDeclaration() && cursor.skip (start.c_str()) && cursor.readText (programmer) &&
           cursor.skip ("</Programmer>\r\n  <Comment>") && cursor.readText (comment) &&
           cursor.skip (end.c_str()) && cursor.isAtEnd()))
        return false;

    information.programmer = programmer;
    information.comment = comment;
    return true;
}

bool ProgramInformationXmlReaderWriter::readXml (const juce::XmlElement& root,
                                                 ProgramInformation& information)
{
    if (! XmlDocumentText::hasName (root, rootName))
        return false;

    const std::pair<const char*, juce::String*> fields[] = {
        {"Programmer", &information.programmer},   {"Comment", &information.comment},
        {"PlayListID", &information.playListID},   {"SearchWord", &information.searchWord},
        {"YouTubeLink", &information.youTubeLink},
    };

    for (const auto& [name, field] : fields)
        if (const auto* element = XmlDocumentText::findChild (root, name))
            *field = element->getAllSubText();

    return true;
}
} // namespace xTV200_data
