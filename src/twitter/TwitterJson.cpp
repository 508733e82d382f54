#include "twitter/TwitterJson.h"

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
    return juce::JSON::parse (text, result).wasOk() ? result : juce::var();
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
