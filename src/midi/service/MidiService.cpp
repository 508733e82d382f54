#include "midi/service/MidiService.h"

namespace midi
{
bool MidiService::isSynthesizerPort (bool isInput, int index)
{
    const auto names = isInput ? getInputPortNames() : getOutputPortNames();
    return juce::isPositiveAndBelow (index, names.size()) && isSynthesizerPortName (names[index]);
}

bool MidiService::isSynthesizerPortName (const juce::String& portName)
{
    return portName.contains ("TolmVESK");
}
juce::String MidiService::withoutPortNumbers (const juce::String& portName)
{
    const auto lastSpace = portName.lastIndexOfChar (' ');
    const auto numbers = portName.substring (lastSpace + 1);
    const auto colon = numbers.indexOfChar (':');

    const auto isNumber = [] (const juce::String& text)
    { return text.isNotEmpty() && text.containsOnly ("0123456789"); };

    if (lastSpace < 0 || colon < 0 || ! isNumber (numbers.substring (0, colon)) ||
        ! isNumber (numbers.substring (colon + 1)))
        return portName;

    return portName.substring (0, lastSpace);
}

int MidiService::findPortByName (const juce::StringArray& names, const juce::String& name)
{
    if (name.isEmpty())
        return -1;

    if (const auto exact = names.indexOf (name, false); exact >= 0)
        return exact;

    const auto wanted = withoutPortNumbers (name);
    int found = -1;

    for (int i = 0; i < names.size(); ++i)
    {
        if (withoutPortNumbers (names[i]) != wanted)
            continue;

        if (found >= 0)
            return -1;

        found = i;
    }

    return found;
}
} // namespace midi
