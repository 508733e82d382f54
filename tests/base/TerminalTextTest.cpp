#include "base/TerminalText.h"

#include <gtest/gtest.h>

namespace
{
TEST (TerminalText, ControlCharactersCannotReachTheTerminal)
{
    const std::string replacement = "\xef\xbf\xbd";
    struct Case
    {
        juce::String text;
        std::string line;
    };

    const Case cases[] = {
        {"plain text #TolmVeskLibrarian [FAC:001]", "plain text #TolmVeskLibrarian [FAC:001]"},
        {juce::String::fromUTF8 ("Mika \xe3\x83\x9f\xe3\x82\xab \xf0\x9f\x8e\xb9"),
         "Mika \xe3\x83\x9f\xe3\x82\xab \xf0\x9f\x8e\xb9"},
        {"two\nlines\r\tand a tab", "two lines  and a tab"},
        {"\x1b]0;new title\x07", replacement + "]0;new title" + replacement},
        {"\x1b[2J cleared", replacement + "[2J cleared"},
        {juce::String::charToString (0x7f) + juce::String::charToString (0x9b) + "31m",
         replacement + replacement + "31m"},
        {juce::String::charToString (0xa0) + "no-break space stays", "\xc2\xa0no-break space stays"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.line);
        EXPECT_EQ (TerminalText::toLine (c.text), c.line);
    }
}
} // namespace
