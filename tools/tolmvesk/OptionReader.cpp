#include "tolmvesk/OptionReader.h"

namespace tolmvesk
{
namespace
{
bool looksLikeOption (const juce::String& argument)
{
    return argument.startsWith ("-") && argument.length() > 1 &&
           ! argument.substring (1).containsOnly ("0123456789");
}
} // namespace

OptionReader::OptionReader (juce::StringArray& argumentsToRead)
    : arguments (argumentsToRead)
{
    if (const auto end = arguments.indexOf ("--"); end >= 0)
    {
        operandsAfterEnd.addArray (arguments, end + 1);
        arguments.removeRange (end, arguments.size() - end);
    }
}

bool OptionReader::takeFlag (const juce::String& name)
{
    const auto index = findOnce (name);

    if (index < 0)
        return false;

    arguments.remove (index);
    ++numTaken;
    return true;
}

std::optional<juce::String> OptionReader::takeValue (const juce::String& name)
{
    const auto index = findOnce (name);

    if (index < 0)
        return std::nullopt;

    if (index + 1 >= arguments.size())
    {
        fail (name + " needs a value");
        arguments.remove (index);
        return std::nullopt;
    }

    const auto value = arguments[index + 1];
    arguments.removeRange (index, 2);
    ++numTaken;
    return value;
}

juce::StringArray OptionReader::takeEveryValue (const juce::String& name)
{
    juce::StringArray values;
    const auto prefix = name + "=";

    for (int index = 0; index < arguments.size();)
    {
        if (arguments[index].startsWith (prefix))
        {
            values.add (arguments[index].substring (prefix.length()));
            arguments.remove (index);
        }
        else if (arguments[index] == name)
        {
            if (index + 1 >= arguments.size())
            {
                fail (name + " needs a value");
                arguments.remove (index);
                break;
            }

            values.add (arguments[index + 1]);
            arguments.removeRange (index, 2);
        }
        else
        {
            ++index;
            continue;
        }

        ++numTaken;
    }

    return values;
}

std::optional<int> OptionReader::takeNumber (const juce::String& name, int minimum, int maximum)
{
    const auto value = takeValue (name);

    if (! value.has_value())
        return std::nullopt;

    const bool isWholeNumber =
        value->isNotEmpty() && value->length() <= 9 && value->containsOnly ("0123456789");
    const auto number = value->getIntValue();

    if (! isWholeNumber || number < minimum || number > maximum)
    {
        fail (name + " takes a number from " + juce::String (minimum) + " to " + juce::String (maximum) +
              ", not " + value->quoted());
        return std::nullopt;
    }

    return number;
}

void OptionReader::fail (const juce::String& problem)
{
    if (error.isEmpty())
        error = problem;
}

void OptionReader::rejectUnknownOptions()
{
    for (const auto& argument : arguments)
    {
        if (looksLikeOption (argument))
        {
            // "-Song.tvlib" is more likely a file than a mistyped option.
            const auto hint =
                argument.containsChar ('.') ? " (name a file that begins with \"-\" after \"--\")" : "";
            fail ("unknown option " + argument.quoted() + hint);
            return;
        }
    }
}

juce::StringArray OptionReader::getOperands() const
{
    auto operands = arguments;
    operands.addArray (operandsAfterEnd);
    return operands;
}

juce::StringArray OptionReader::finish (int expectedCount, const juce::String& problem)
{
    rejectUnknownOptions();
    const auto operands = getOperands();

    if (operands.size() != expectedCount)
        fail (problem);

    return operands;
}

int OptionReader::findOnce (const juce::String& name)
{
    const auto index = arguments.indexOf (name);

    if (index >= 0 && arguments.indexOf (name, false, index + 1) >= 0)
        fail (name + " is given twice");

    return index;
}
} // namespace tolmvesk
