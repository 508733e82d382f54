#pragma once

#include <juce_core/juce_core.h>

#include <string>

/** Writes a juce::var tree as a JSON document that any strict parser
    (RFC 8259) accepts, whatever the strings in it hold.

    The framework's own JSON writer escapes some control characters in ways
    JSON does not know ("\a" for U+0007) and passes on whatever bytes a string
    holds, so documents meant for other programs are written here.

    Strings: the characters JSON must escape, and every other control
    character, are escaped (\" \\ \b \f \n \r \t, otherwise \u00XX); every
    character outside ASCII is written as \uXXXX (a surrogate pair above
    U+FFFF), so the document is plain ASCII and survives any locale or pipe.
    A juce::String normally holds valid UTF-8; should it hold a byte that is
    not part of a valid UTF-8 sequence (an overlong form, an encoded
    surrogate, a cut-off sequence, 0xF8-0xFF), that byte is written as the
    character of the same number (U+0080-U+00FF), as the older editor's
    8-bit texts are read. Nothing is dropped, and no byte becomes a character
    that a valid sequence would not have given.

    Values: void and undefined are null; bools, ints and int64s as they are;
    doubles in their shortest exact form, a NaN or infinity as null (JSON has
    none); arrays and DynamicObjects with their members in order. Binary data,
    methods and other objects have no JSON form and are written as null.
*/
class JsonWriter final
{
public:
    /** The document, either indented by two spaces per level with one member
        per line (arrays of plain values stay on one line), or all on one line. */
    static std::string toString (const juce::var& value, bool allOnOneLine = false);

    /** One string as a JSON string literal, quotes included. */
    static std::string quote (const juce::String& text);

    /** Raw bytes as a JSON string literal: valid UTF-8 sequences as their
        characters, any other byte as the character of the same number. A
        0 byte is kept as \u0000. */
    static std::string quoteBytes (const void* bytes, size_t numBytes);

private:
    JsonWriter() = delete;
};
