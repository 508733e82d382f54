#include "base/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
/** What RFC 8259 allows inside a string literal once the writer keeps to
    ASCII: printable characters, and a backslash only before one of the
    escapes JSON knows. */
::testing::AssertionResult isStrictAsciiLiteral (const std::string& literal)
{
    if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"')
        return ::testing::AssertionFailure() << "not quoted: " << literal;

    for (size_t index = 1; index + 1 < literal.size(); ++index)
    {
        const auto c = static_cast<unsigned char> (literal[index]);

        if (c < 0x20 || c > 0x7e)
            return ::testing::AssertionFailure() << "raw byte " << int (c) << " in " << literal;

        if (c == '"')
            return ::testing::AssertionFailure() << "bare quote in " << literal;

        if (c != '\\')
            continue;

        const auto next = literal[++index];

        if (next == 'u')
        {
            const auto hex = literal.substr (index + 1, 4);

            if (hex.size() != 4 || hex.find_first_not_of ("0123456789abcdefABCDEF") != std::string::npos)
                return ::testing::AssertionFailure() << "bad \\u escape in " << literal;

            index += 4;
        }
        else if (std::string ("\"\\/bfnrt").find (next) == std::string::npos || next == '\0')
        {
            return ::testing::AssertionFailure() << "escape \\" << next << " in " << literal;
        }
    }

    return ::testing::AssertionSuccess();
}

std::string quoted (const char* bytes)
{
    return JsonWriter::quoteBytes (bytes, strlen (bytes));
}

TEST (JsonWriter, EscapesWhatJsonRequiresAndNothingElseOfAscii)
{
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"plain / text", R"("plain / text")"},
        {"\"quoted\"", R"("\"quoted\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"bell\a", R"("bell\u0007")"},
        {"\x01\x0b\x1b\x1f\x7f", R"("\u0001\u000b\u001b\u001f\u007f")"},
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (quoted (c.text), c.expected);
        EXPECT_EQ (JsonWriter::quote (c.text), c.expected);
    }

    EXPECT_EQ (JsonWriter::quoteBytes ("a\0b", 3), R"("a\u0000b")");
}

TEST (JsonWriter, WritesCharactersBeyondAsciiAsEscapes)
{
    // e-acute, a CJK character and a character above U+FFFF (a surrogate pair).
    EXPECT_EQ (quoted ("\xc3\xa9\xe6\x97\xa5\xf0\x9f\x8e\xb9"), R"("\u00e9\u65e5\ud83c\udfb9")");
    EXPECT_EQ (JsonWriter::quote (juce::String::charToString (0x10ffff)), R"("\udbff\udfff")");
}

TEST (JsonWriter, TakesEachByteOutsideValidUtf8AsTheCharacterOfItsNumber)
{
    const struct
    {
        const char* bytes;
        const char* expected;
    } cases[] = {
        {"\xff\xfe", R"("\u00ff\u00fe")"},
        {"caf\xe9!", R"("caf\u00e9!")"},                                 // Latin-1 e-acute
        {"\xc0\xaf", R"("\u00c0\u00af")"},                               // overlong "/"
        {"\xe0\x80\xaf", R"("\u00e0\u0080\u00af")"},                     // overlong "/"
        {"\xed\xa0\x80", R"("\u00ed\u00a0\u0080")"},                     // an encoded surrogate
        {"\xf4\x90\x80\x80", R"("\u00f4\u0090\u0080\u0080")"},           // above U+10FFFF
        {"\xe6\x97", R"("\u00e6\u0097")"},                               // cut off at the end
        {"\xe6\x97x\xc3\xa9", R"("\u00e6\u0097x\u00e9")"},               // cut off, then valid
        {"\x80\xbf", R"("\u0080\u00bf")"},                               // lone continuations
        {"\xf8\x88\x80\x80\x80", R"("\u00f8\u0088\u0080\u0080\u0080")"}, // five-byte form
    };

    for (const auto& c : cases)
        EXPECT_EQ (quoted (c.bytes), c.expected) << c.expected;

    // A String that holds such bytes (as one built from raw bytes in a
    // release build would) is written the same way.
    const char raw[] = "x\xff"
                       "y";
    EXPECT_EQ (JsonWriter::quote (juce::String (juce::CharPointer_UTF8 (raw))), R"("x\u00ffy")");
}

TEST (JsonWriter, EveryByteAndEveryPairOfBytesGivesAStrictLiteral)
{
    for (int first = 0; first < 256; ++first)
    {
        const char one[] = {static_cast<char> (first)};
        ASSERT_TRUE (isStrictAsciiLiteral (JsonWriter::quoteBytes (one, 1))) << first;

        for (int second = 0; second < 256; ++second)
        {
            const char two[] = {static_cast<char> (first), static_cast<char> (second)};
            ASSERT_TRUE (isStrictAsciiLiteral (JsonWriter::quoteBytes (two, 2))) << first << ' ' << second;
        }
    }
}

TEST (JsonWriter, SingleBytesReadBackAsTheCharacterOfTheirNumber)
{
    // Through the framework's parser, which reads \u escapes correctly.
    for (int byte = 1; byte < 256; ++byte)
    {
        const char one[] = {static_cast<char> (byte)};
        juce::var parsed;
        ASSERT_TRUE (juce::JSON::parse ("[" + JsonWriter::quoteBytes (one, 1) + "]", parsed).wasOk()) << byte;
        EXPECT_EQ (parsed[0].toString(), juce::String::charToString (static_cast<juce::juce_wchar> (byte)))
            << byte;
    }
}

juce::var makeDocument()
{
    auto inner = std::make_unique<juce::DynamicObject>();
    inner->setProperty ("name", "a\ab");
    inner->setProperty ("empty", juce::Array<juce::var>());

    juce::Array<juce::var> list;
    list.add (inner.release());
    list.add (juce::var());

    auto document = std::make_unique<juce::DynamicObject>();
    document->setProperty ("numbers", juce::Array<juce::var>{1, juce::int64 (1) << 40, -2.5, 0.1});
    document->setProperty ("flags", juce::Array<juce::var>{true, false});
    document->setProperty ("list", list);
    document->setProperty ("none", new juce::DynamicObject());
    return document.release();
}

TEST (JsonWriter, WritesAWholeDocumentOnOneLine)
{
    EXPECT_EQ (JsonWriter::toString (makeDocument(), true),
               R"({"numbers": [1, 1099511627776, -2.5, 0.1], "flags": [true, false], )"
               R"("list": [{"name": "a\u0007b", "empty": []}, null], "none": {}})");
}

TEST (JsonWriter, IndentsNestedMembers)
{
    EXPECT_EQ (JsonWriter::toString (makeDocument()), "{\n"
                                                      "  \"numbers\": [1, 1099511627776, -2.5, 0.1],\n"
                                                      "  \"flags\": [true, false],\n"
                                                      "  \"list\": [\n"
                                                      "    {\n"
                                                      "      \"name\": \"a\\u0007b\",\n"
                                                      "      \"empty\": []\n"
                                                      "    },\n"
                                                      "    null\n"
                                                      "  ],\n"
                                                      "  \"none\": {}\n"
                                                      "}");
}

TEST (JsonWriter, WritesValuesWithoutAJsonFormAsNull)
{
    const juce::var values[] = {juce::var(),
                                juce::var::undefined(),
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                juce::MemoryBlock (4, true)};

    for (const auto& value : values)
        EXPECT_EQ (JsonWriter::toString (value), "null") << value.toString();

    EXPECT_EQ (JsonWriter::toString (1.0e300), "1e+300");
    EXPECT_EQ (JsonWriter::toString (juce::String ("x")), "\"x\"");
}
} // namespace
