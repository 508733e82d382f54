#include "base/StrictUtf8.h"

#include <gtest/gtest.h>

namespace
{
TEST (StrictUtf8, AcceptsOnlyTheFormsOfRfc3629)
{
    const struct
    {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ASCII", true},
        {"\xc3\xa9\xe6\x97\xa5\xf0\x9f\x8e\xb9", true},     // U+00E9, U+65E5, U+1F3B9
        {"\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf", true}, // U+D7FF, U+E000, U+10FFFF
        {"\xc0\xaf", false},                                // overlong "/"
        {"\xc1\xbf", false},                                // overlong
        {"\xe0\x9f\xbf", false},                            // overlong
        {"\xf0\x8f\xbf\xbf", false},                        // overlong
        {"\xed\xa0\x80", false},                            // U+D800, a surrogate
        {"\xed\xbf\xbf", false},                            // U+DFFF
        {"\xf4\x90\x80\x80", false},                        // above U+10FFFF
        {"\xf5\x80\x80\x80", false},
        {"\xe6\x97", false}, // cut off
        {"\x80", false},     // a lone continuation
        {"\xc3x", false},    // no continuation
        {"\xff", false},
    };

    for (const auto& c : cases)
        EXPECT_EQ (StrictUtf8::isValid (c.bytes, strlen (c.bytes)), c.valid)
            << juce::String::toHexString (c.bytes, (int)strlen (c.bytes));

    // The framework's check is laxer, which is why this one exists.
    EXPECT_TRUE (juce::CharPointer_UTF8::isValidString ("\xc0\xaf", 2));
}

TEST (StrictUtf8, DecodesEachSequenceToItsCharacter)
{
    const struct
    {
        const char* bytes;
        size_t length;
        juce::uint32 codePoint;
    } cases[] = {
        {"A", 1, 0x41},
        {"\xc2\x80", 2, 0x80},
        {"\xdf\xbf", 2, 0x7ff},
        {"\xe0\xa0\x80", 3, 0x800},
        {"\xef\xbf\xbf", 3, 0xffff},
        {"\xf0\x90\x80\x80", 4, 0x10000},
        {"\xf4\x8f\xbf\xbf", 4, 0x10ffff},
    };

    for (const auto& c : cases)
    {
        juce::uint32 codePoint = 0;
        EXPECT_EQ (StrictUtf8::decodeSequence (c.bytes, strlen (c.bytes), codePoint), c.length);
        EXPECT_EQ (codePoint, c.codePoint);
    }

    juce::uint32 untouched = 7;
    EXPECT_EQ (StrictUtf8::decodeSequence ("\xe0\xa0\x80", 2, untouched), 0u);
    EXPECT_EQ (StrictUtf8::decodeSequence ("", 0, untouched), 0u);
    EXPECT_EQ (untouched, 7u);
}
} // namespace
