#include "data/xml/XmlDocumentText.h"

#include "base/BoundedXmlReader.h"

#include <cstring>

namespace xTV200_data
{
namespace
{
constexpr const char* newLine = "\r\n";

/** The characters the tree writer writes as they are; all others but line ends become references. */
bool isWrittenAsIs (juce::juce_wchar c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c != 0 && c < 0x80 &&
            std::strchr (" .,;:-()_+=?!$#@[]/|*%~{}'\\", static_cast<int> (c)) != nullptr);
}
} // namespace

juce::String XmlDocumentText::write (const juce::XmlElement& root)
{
    // JUCE's default text format is exactly the layout the files use.
    return root.toString (juce::XmlElement::TextFormat());
}

void XmlDocumentText::writeTo (juce::OutputStream& out, const juce::XmlElement& root)
{
    root.writeTo (out, juce::XmlElement::TextFormat());
}

void XmlDocumentText::writeDeclaration (juce::OutputStream& out)
{
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << newLine << newLine;
}

void XmlDocumentText::writeNewLine (juce::OutputStream& out, int indent)
{
    out << newLine;
    out.writeRepeatedByte (' ', static_cast<size_t> (indent));
}

void XmlDocumentText::writeTextElement (juce::OutputStream& out, int indent, const char* name,
                                        const juce::String& text)
{
    writeNewLine (out, indent);
    out << '<' << name << '>';
    writeEscaped (out, text);
    out << "</" << name << '>';
}

void XmlDocumentText::writeEscaped (juce::OutputStream& out, const juce::String& text)
{
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        // Runs of characters written as they are (all ASCII) go out in one write.
        const auto* run = p.getAddress();

        while (isWrittenAsIs (*p) || *p == '\n' || *p == '\r')
            ++p;

        if (const auto runLength = static_cast<size_t> (p.getAddress() - run); runLength > 0)
            out.write (run, runLength);

        if (p.isEmpty())
            break;

        const auto c = p.getAndAdvance();

        if (c == '&')
            out << "&amp;";
        else if (c == '"')
            out << "&quot;";
        else if (c == '>')
            out << "&gt;";
        else if (c == '<')
            out << "&lt;";
        else
            out << "&#" << static_cast<int> (c) << ';';
    }
}

std::unique_ptr<juce::XmlElement> XmlDocumentText::parse (const juce::String& text)
{
    // Documents come from files and other programs: nothing deeper or more
    // elaborate than the librarian writes reaches the framework's parser.
    return BoundedXmlReader::parse (text);
}

juce::String XmlDocumentText::decodeUtf8 (const void* bytes, size_t size)
{
    const auto* text = static_cast<const char*> (bytes);
    const auto length = static_cast<size_t> (std::find (text, text + size, '\0') - text);

    if (length == 0 || length > static_cast<size_t> (std::numeric_limits<int>::max()) ||
        ! juce::CharPointer_UTF8::isValidString (text, static_cast<int> (length)))
        return {};

    return juce::String::fromUTF8 (text, static_cast<int> (length));
}

bool XmlDocumentText::hasName (const juce::XmlElement& element, const juce::String& name)
{
    return element.getTagName().equalsIgnoreCase (name);
}

const juce::XmlElement* XmlDocumentText::findChild (const juce::XmlElement& parent, const juce::String& name)
{
    for (const auto* child : parent.getChildIterator())
        if (hasName (*child, name))
            return child;

    return nullptr;
}
} // namespace xTV200_data
