#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace twitter
{
/** Reads the JSON of the service's replies with the framework's parser,
    without letting a reply crash the process.

    The framework's parser descends recursively, one stack frame per nesting
    level, and adds up the digits of a number's integer part in a 64-bit int
    that overflows past 19 digits. Before it parses anything, the text is
    therefore scanned: text nested deeper than maximumDepth, an integer part
    beyond the 64-bit range or a minus sign without a digit after it is
    refused as if it were not JSON.

    The framework's parser also decodes the halves of an escaped surrogate
    pair one by one, into bytes that are no UTF-8, and ends a string at an
    escaped NUL: an escaped pair reads here as its one character, an escaped
    NUL or lone half of a pair as U+FFFD, as StrictJsonReader reads them.
*/
class TwitterJson final
{
public:
    /** Deeper than any reply of the service (they nest about six levels). */
    static constexpr int maximumDepth = 64;

    /** The parsed value, or a void var when the text is not JSON or is refused. */
    static juce::var parse (const juce::String& text);

    /** True when the scan lets the text through to the parser. */
    static bool isSafeToParse (const juce::String& text);

    /** A property as text: a string as it is, a number or boolean as the
        framework writes it, anything else (absent, null, array, object) empty. */
    static juce::String getText (const juce::var& object, const juce::Identifier& name);

    /** True for a JSON object. (The framework's var::isObject() is also true
        for an array.) */
    static bool isObject (const juce::var& value) noexcept;

    /** True when every element of the array is an object. */
    static bool holdsOnlyObjects (const juce::Array<juce::var>& array);

    /** Walks a reply's "errors" value as both dialects read it: a text gives
        code -2 and that text; an array hands its elements to readElement in
        order, stopping at the first one that is not an object; anything else
        leaves code and message as they are. */
    static void readErrors (const juce::var& errors, int& code, juce::String& message,
                            const std::function<void (const juce::var& element)>& readElement);

private:
    TwitterJson() = delete;
};
} // namespace twitter
