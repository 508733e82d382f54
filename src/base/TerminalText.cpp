#include "base/TerminalText.h"

std::string TerminalText::toLine (const juce::String& text)
{
    juce::String line;
    line.preallocateBytes (text.getNumBytesAsUTF8());

    for (auto character : text)
    {
        if (character == '\t' || character == '\n' || character == '\r')
            character = ' ';
        else if (character < 0x20 || (character >= 0x7f && character <= 0x9f))
            character = 0xfffd;

        line += character;
    }

    return line.toStdString();
}
