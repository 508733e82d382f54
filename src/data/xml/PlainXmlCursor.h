#pragma once

#include <juce_core/juce_core.h>

namespace xTV200_data
{
/** Reads a document of the librarian's own layout straight from its bytes,
    step by step against the text the writer makes, without the general
    parser and its tree of elements: a library holds 300 small documents, and
    parsing them cost more than inflating them.

    Every step says false for anything it is not sure to read exactly as the
    general reader (XmlDocumentText::parse) would; the caller then reads the
    bytes with that reader instead, so odd files lose nothing but speed.
*/
class PlainXmlCursor final
{
public:
    /** False when the bytes hold a 0 byte or are not valid UTF-8, which the
        general reader treats in its own ways. */
    PlainXmlCursor (const void* bytes, size_t numBytes);

    bool isReadable() const noexcept { return readable; }

    /** Moves past exactly these bytes. */
    bool skip (const char* literal);

    /** Moves past the declaration and the empty line XmlDocumentText writes. */
    bool skipDeclaration();

    /** Reads the text up to the next '<' as the general reader gives an
        element's text: entities and decimal references decoded, line ends
        as line feeds, whitespace alone as no text. */
    bool readText (juce::String& text);

    /** Moves past a run of decimal digits (an attribute's number). */
    bool skipDigits();

    bool isAtEnd() const noexcept { return p == end; }

private:
    bool readReference (juce::String& text);

    const char* p;
    const char* const end;
    bool readable;
};
} // namespace xTV200_data
