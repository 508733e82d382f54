#include "twitter/TwitterJson.h"

#include "twitter/JsonUnicodeEscape.h"

#include <string>

namespace twitter
{
namespace
{
bool isDigit (juce::juce_wchar c) noexcept
{
    return c >= '0' && c <= '9';
}

/** A run of digits the parser can add up in an int64 without overflow. */
bool fitsInt64 (const juce::String& digits)
{
    static const juce::String largest ("9223372036854775807");
    const auto significant = digits.trimCharactersAtStart ("0");

    return significant.length() < largest.length() ||
           (significant.length() == largest.length() && significant.compare (largest) <= 0);
}
/** Steps past the exponent at p ("e", a sign, digits); false when its digits
    would overflow the int the framework's number reader adds them up in. */
bool skipExponentThatFitsInt (juce::String::CharPointerType& p)
{
    static constexpr int largestSignificantDigits = 9;
    auto end = p + 1;

    if (*end == '+' || *end == '-')
        ++end;

    while (*end == '0')
        ++end;

    int numSignificant = 0;

    for (; isDigit (*end); ++end)
        if (++numSignificant > largestSignificantDigits)
            return false;

    p = end;
    return true;
}

/** The character an escape of four hex digits (with the one right after it,
    when the two make a surrogate pair) stands for, and how many bytes of
    text that is; no bytes for an escape the framework's parser reads right
    itself. */
struct EscapeReplacement
{
    juce::juce_wchar character = 0;
    size_t numBytes = 0;
};

EscapeReplacement findEscapeReplacement (const char* escape, const char* end)
{
    const auto read = JsonUnicodeEscape::read (escape, end);

    // The framework's parser reads one escaped character of the basic plane
    // right, and refuses what is no escape.
    if (read.numBytes == 0 ||
        (read.numBytes == 6 && read.character != JsonUnicodeEscape::replacementCharacter))
        return {};

    return {static_cast<juce::juce_wchar> (read.character), read.numBytes};
}

/** The text with the escapes inside its strings that the framework's parser
    misreads written as characters: it decodes the halves of an escaped
    surrogate pair one by one, into bytes that are no UTF-8, and ends a
    string at an escaped NUL. A pair becomes its character, a NUL or a lone
    half U+FFFD, as StrictJsonReader reads them; JSON takes the character's
    own bytes in a string as well as its escape. */
juce::String decodeMisreadEscapes (const juce::String& text)
{
    const auto* const start = text.toRawUTF8();
    const auto* const end = start + text.getNumBytesAsUTF8();
    const auto* copied = start;
    std::string decoded;
    char quote = 0;

    // Byte by byte: quotes, backslashes and hex digits are never part of a
    // wider character's UTF-8.
    for (auto* p = start; p < end; ++p)
    {
        if (quote == 0)
        {
            // The framework's parser takes both quote characters for strings.
            if (*p == '"' || *p == '\'')
                quote = *p;
        }
        else if (*p == quote)
        {
            quote = 0;
        }
        else if (*p == '\\' && end - p >= 2)
        {
            const auto replacement = p[1] == 'u' ? findEscapeReplacement (p, end) : EscapeReplacement();

            if (replacement.numBytes == 0)
            {
                ++p; // the escaped character, which may be a quote or backslash
                continue;
            }

            decoded.append (copied, p);
            decoded.append (juce::String::charToString (replacement.character).toRawUTF8());
            p += replacement.numBytes - 1;
            copied = p + 1;
        }
    }

    if (copied == start)
        return text;

    decoded.append (copied, end);
    return juce::String::fromUTF8 (decoded.data(), static_cast<int> (decoded.size()));
}
} // namespace

bool TwitterJson::isSafeToParse (const juce::String& text)
{
    int depth = 0;
    juce::juce_wchar quote = 0;

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        // The framework's parser takes both quote characters for strings.
        if (quote != 0)
        {
            if (c == '\\' && ! p.isEmpty())
                p.getAndAdvance();
            else if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
        {
            quote = c;
        }
        else if (c == '[' || c == '{')
        {
            if (++depth > maximumDepth)
                return false;
        }
        else if (c == ']' || c == '}')
        {
            depth = juce::jmax (0, depth - 1);
        }
        else if (c == '-' && ! isDigit (*p))
        {
            return false;
        }
        else if (isDigit (c))
        {
            auto end = p;

            while (isDigit (*end))
                ++end;

            if (! fitsInt64 (juce::String::charToString (c) + juce::String (p, end)))
                return false;

            p = end;

            // Only the integer part is added up in an int64: the framework
            // reads a fraction's digits as a double, however many there are.
            if (*p == '.')
            {
                ++p;

                while (isDigit (*p))
                    ++p;
            }

            if ((*p == 'e' || *p == 'E') && ! skipExponentThatFitsInt (p))
                return false;
        }
    }

    return true;
}

juce::var TwitterJson::parse (const juce::String& text)
{
    if (! isSafeToParse (text))
        return {};

    juce::var result;
    return juce::JSON::parse (decodeMisreadEscapes (text), result).wasOk() ? result : juce::var();
}

juce::String TwitterJson::getText (const juce::var& object, const juce::Identifier& name)
{
    if (! isObject (object))
        return {};

    const auto value = object.getProperty (name, {});

    if (value.isString() || value.isInt() || value.isInt64() || value.isDouble() || value.isBool())
        return value.toString();

    return {};
}

bool TwitterJson::isObject (const juce::var& value) noexcept
{
    return value.getDynamicObject() != nullptr;
}

bool TwitterJson::holdsOnlyObjects (const juce::Array<juce::var>& array)
{
    for (const auto& element : array)
        if (! isObject (element))
            return false;

    return true;
}

void TwitterJson::readErrors (const juce::var& errors, int& code, juce::String& message,
                              const std::function<void (const juce::var& element)>& readElement)
{
    if (errors.isString())
    {
        message = errors.toString();
        code = -2;
        return;
    }

    if (const auto* elements = errors.getArray())
    {
        for (const auto& element : *elements)
        {
            if (! isObject (element))
                break;

            readElement (element);
        }
    }
}
} // namespace twitter
