#include "base/JsonWriter.h"

#include "base/StrictUtf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace
{
using Byte = unsigned char;

void appendUnitEscape (std::string& out, juce::uint32 unit)
{
    static const char* const digits = "0123456789abcdef";
    out += "\\u";

    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(unit >> shift) & 0xf];
}

void appendCharacter (std::string& out, juce::uint32 codePoint)
{
    switch (codePoint)
    {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }

    if (codePoint >= 0x20 && codePoint < 0x7f)
    {
        out += static_cast<char> (codePoint);
    }
    else if (codePoint <= 0xffff)
    {
        appendUnitEscape (out, codePoint);
    }
    else
    {
        const auto offset = codePoint - 0x10000;
        appendUnitEscape (out, 0xd800 + (offset >> 10));
        appendUnitEscape (out, 0xdc00 + (offset & 0x3ff));
    }
}

void appendQuoted (std::string& out, const void* data, size_t numBytes)
{
    const auto* bytes = static_cast<const Byte*> (data);
    out += '"';

    for (size_t index = 0; index < numBytes;)
    {
        juce::uint32 codePoint = 0;
        auto length = StrictUtf8::decodeSequence (bytes + index, numBytes - index, codePoint);

        // A byte outside any valid sequence stands for the character of its number.
        if (length == 0)
        {
            codePoint = bytes[index];
            length = 1;
        }

        appendCharacter (out, codePoint);
        index += length;
    }

    out += '"';
}

/** The String's own bytes: its byte count would be recounted from the
    characters its decoder reads, which differs for bytes that are not
    strict UTF-8. A String holds no 0 byte. */
void appendQuoted (std::string& out, const juce::String& text)
{
    const auto* bytes = text.toRawUTF8();
    appendQuoted (out, bytes, std::strlen (bytes));
}

void appendDouble (std::string& out, double number)
{
    char text[32];
    const auto result = std::isfinite (number) ? std::to_chars (text, text + sizeof (text), number)
                                               : std::to_chars_result{text, std::errc::value_too_large};
    out += result.ec == std::errc() ? std::string (text, result.ptr) : std::string ("null");
}

/** Writes JSON values into one string; indent is -1 for a one-line document. */
class Writer final
{
public:
    explicit Writer (bool allOnOneLine)
        : indentStep (allOnOneLine ? -1 : 2)
    {
    }

    void append (const juce::var& value, int depth)
    {
        if (const auto* array = value.getArray())
            appendArray (*array, depth);
        else if (auto* object = value.getDynamicObject())
            appendObject (*object, depth);
        else if (value.isString())
            appendQuoted (out, value.toString());
        else if (value.isBool())
            out += static_cast<bool> (value) ? "true" : "false";
        else if (value.isInt() || value.isInt64())
            out += std::to_string (static_cast<juce::int64> (value));
        else if (value.isDouble())
            appendDouble (out, static_cast<double> (value));
        else
            out += "null";
    }

    std::string out;

private:
    static bool isPlain (const juce::var& value)
    {
        return value.getArray() == nullptr && value.getDynamicObject() == nullptr;
    }

    void appendArray (const juce::Array<juce::var>& array, int depth)
    {
        // Plain values (numbers, short names) read best on one line.
        const auto oneLine = std::all_of (array.begin(), array.end(), isPlain);
        out += '[';

        for (int index = 0; index < array.size(); ++index)
        {
            out += index > 0 ? (oneLine || indentStep < 0 ? ", " : ",") : "";

            if (! oneLine)
                breakLine (depth + 1);

            append (array.getReference (index), depth + 1);
        }

        if (! oneLine && ! array.isEmpty())
            breakLine (depth);

        out += ']';
    }

    void appendObject (juce::DynamicObject& object, int depth)
    {
        const auto& properties = object.getProperties();
        out += '{';

        for (int index = 0; index < properties.size(); ++index)
        {
            out += index > 0 ? (indentStep < 0 ? ", " : ",") : "";
            breakLine (depth + 1);
            appendQuoted (out, properties.getName (index).toString());
            out += ": ";
            append (*properties.getVarPointerAt (index), depth + 1);
        }

        if (properties.size() > 0)
            breakLine (depth);

        out += '}';
    }

    void breakLine (int depth)
    {
        if (indentStep >= 0)
            out += '\n' + std::string (static_cast<size_t> (depth * indentStep), ' ');
    }

    const int indentStep;
};
} // namespace

std::string JsonWriter::toString (const juce::var& value, bool allOnOneLine)
{
    Writer writer (allOnOneLine);
    writer.append (value, 0);
    return std::move (writer.out);
}

std::string JsonWriter::quote (const juce::String& text)
{
    std::string out;
    appendQuoted (out, text);
    return out;
}

std::string JsonWriter::quoteBytes (const void* bytes, size_t numBytes)
{
    std::string out;
    appendQuoted (out, bytes, numBytes);
    return out;
}
