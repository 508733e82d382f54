#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace tolmvesk
{
/** Takes options out of a command's arguments, leaving the operands (files,
    numbers).

    Options may stand anywhere before "--"; everything after the first "--"
    is an operand, so that a file whose name begins with "-" can be named.
    A value option takes the argument after it; giving an option twice, or a
    value option without its value, is an error, reported once through
    getError().
*/
class OptionReader final
{
public:
    /** Keeps the arguments before "--" in argumentsToRead, for the options to
        be taken from; the ones after it are held back as operands. */
    explicit OptionReader (juce::StringArray& argumentsToRead);

    /** True when the flag was given; it is removed. */
    bool takeFlag (const juce::String& name);

    /** The value after the option, which is removed with it. */
    std::optional<juce::String> takeValue (const juce::String& name);

    /** Every value of an option that may be given many times, in order, as
        "NAME VALUE" or "NAME=VALUE". */
    juce::StringArray takeEveryValue (const juce::String& name);

    /** A whole number from minimum to maximum, or an error. */
    std::optional<int> takeNumber (const juce::String& name, int minimum, int maximum);

    /** How many options have been taken so far. */
    int getNumTaken() const noexcept { return numTaken; }

    /** The first problem met; empty when all was well. */
    const juce::String& getError() const noexcept { return error; }

    /** Records a problem found by the caller, unless one is recorded already. */
    void fail (const juce::String& problem);

    /** An error for the first argument left before "--" that looks like an
        option. A negative number ("-1") is no option but a wrong operand. */
    void rejectUnknownOptions();

    /** The arguments left before "--", then every argument after it. */
    juce::StringArray getOperands() const;

    /** For a command that has taken all its options: rejects unknown ones and
        returns the operands, recording problem unless there are exactly
        expectedCount of them. */
    juce::StringArray finish (int expectedCount, const juce::String& problem);

private:
    int findOnce (const juce::String& name);

    juce::StringArray& arguments;
    juce::StringArray operandsAfterEnd;
    juce::String error;
    int numTaken = 0;
};
} // namespace tolmvesk
