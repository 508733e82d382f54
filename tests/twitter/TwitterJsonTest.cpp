// The scan that keeps replies the framework's JSON parser cannot survive away
// from it, and the escapes it would misread, read as the strict reader reads them.

#include "twitter/TwitterJson.h"
#include "twitter/StrictJsonReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
using twitter::TwitterJson;

juce::String repeated (const char* piece, int times)
{
    return juce::String::repeatedString (piece, times);
}

struct ScanCase
{
    const char* name;
    juce::String text;
    bool parses;
};

class TwitterJsonScan : public ::testing::TestWithParam<ScanCase>
{
};

TEST_P (TwitterJsonScan, RefusesOnlyWhatTheParserCannotSurvive)
{
    EXPECT_EQ (TwitterJson::parse (GetParam().text).isVoid(), ! GetParam().parses);
}

INSTANTIATE_TEST_SUITE_P (
    Texts, TwitterJsonScan,
    ::testing::Values (
        ScanCase{"Object", R"({"id": 1602321234567890123, "id_str": "1602321234567890123"})", true},
        ScanCase{"LargestInt64", R"([9223372036854775807, -9223372036854775807])", true},
        ScanCase{"LeadingZeros", R"([000000000000000000000000001])", true},
        ScanCase{"NestedToTheLimit",
                 repeated ("[", TwitterJson::maximumDepth) + repeated ("]", TwitterJson::maximumDepth), true},
        ScanCase{"BracketsInStrings", R"({"a": "[[[[{{{{", "b": 'x\'[[[['})" + repeated ("", 0), true},
        ScanCase{"LongDigitsInStrings", R"({"a": "123456789012345678901234567890"})", true},
        ScanCase{"NestedTooDeep",
                 repeated ("[", TwitterJson::maximumDepth + 1) +
                     repeated ("]", TwitterJson::maximumDepth + 1),
                 false},
        ScanCase{"DeepAfterAQuoteInAString", R"(["\"", )" + repeated ("[", 100000), false},
        ScanCase{"TwentyDigits", "[12345678901234567890]", false},
        ScanCase{"BeyondInt64", "[9223372036854775808]", false},
        ScanCase{"BeyondInt64BeforeAFraction", "[99999999999999999999.5]", false},
        // The fraction's digits are read as a double, however many.
        ScanCase{"LongFraction", R"({"lat": 0.12345678901234567890})", true},
        ScanCase{"LongFractionOfTheLargestInt64", "[-9223372036854775807.99999999999999999999e-5]", true},
        ScanCase{"NineDigitExponents", "[1.5e123456789, 2E-987654321, 3e+000000000999999999]", true},
        ScanCase{"TenDigitExponent", "[1e1234567890]", false},
        ScanCase{"TenDigitNegativeExponent", "[2.5E-9999999999]", false},
        ScanCase{"MinusWithoutDigit", "[-x1111111111111111111]", false},
        ScanCase{"NotJson", "<html>rate limited</html>", false}, ScanCase{"Empty", "", false}),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });

/** The one string of a text as the strict reader reads it; nothing when it refuses the text. */
std::optional<std::string> readStrictly (const std::string& text)
{
    twitter::StrictJsonReader json (text.data(), text.size());
    std::string_view value;

    if (! json.enterArray() || ! json.nextElement() || ! json.readString (value) || json.nextElement() ||
        ! json.isAtEnd())
        return std::nullopt;

    return std::string (value);
}

/** The one string of a text as the lenient reader reads it; nothing when it refuses the text. */
std::optional<std::string> readLeniently (const std::string& text)
{
    const auto array =
        TwitterJson::parse (juce::String::fromUTF8 (text.data(), static_cast<int> (text.size())));

    if (array.size() != 1 || ! array[0].isString())
        return std::nullopt;

    return array[0].toString().toStdString();
}

struct EscapeCase
{
    const char* name;
    std::string written; // between the quotes of the one string in an array
    std::optional<std::string> decoded;
};

class EscapesReadBothWays : public ::testing::TestWithParam<EscapeCase>
{
};

// The framework's parser would decode the halves of a pair apart (into bytes
// that are no UTF-8) and fail on an escaped NUL: both readers must give a
// character beyond U+FFFF for a pair, U+FFFD for a NUL or a lone half.
TEST_P (EscapesReadBothWays, AsOneCharacterOrTheReplacement)
{
    const auto text = "[\"" + GetParam().written + "\"]";

    EXPECT_EQ (readStrictly (text), GetParam().decoded);
    EXPECT_EQ (readLeniently (text), GetParam().decoded);
}

const std::string keyboard = "\xf0\x9f\x8e\xb9", replacement = "\xef\xbf\xbd";

INSTANTIATE_TEST_SUITE_P (
    Escapes, EscapesReadBothWays,
    ::testing::Values (EscapeCase{"Pair", R"(Keys \ud83c\udfb9)", "Keys " + keyboard},
                       EscapeCase{"PairInCapitals", R"(\uD83C\uDFB9!)", keyboard + "!"},
                       EscapeCase{"HighestPair", R"(\udbff\udfff)", "\xf4\x8f\xbf\xbf"},
                       EscapeCase{"LoneHigh", R"(a\ud83cb)", "a" + replacement + "b"},
                       EscapeCase{"LoneHighAtTheEnd", R"(a\ud83c)", "a" + replacement},
                       EscapeCase{"LoneLow", R"(\udfb9 x)", replacement + " x"},
                       EscapeCase{"LowBeforeHigh", R"(\udfb9\ud83c)", replacement + replacement},
                       EscapeCase{"HighTwiceThenLow", R"(\ud83c\ud83c\udfb9)", replacement + keyboard},
                       EscapeCase{"HighThenOtherEscape", R"(\ud83c\u00e9\n)", replacement + "\xc3\xa9\n"},
                       EscapeCase{"HighThenEscapedBackslash", R"(\ud83c\\udfb9)", replacement + "\\udfb9"},
                       EscapeCase{"PairAfterAnEscapedQuote", R"(\"\ud83c\udfb9)", "\"" + keyboard},
                       EscapeCase{"Nul", R"(a\u0000b)", "a" + replacement + "b"},
                       EscapeCase{"EscapedBackslashBeforeU", R"(\\u0000 \\ud83c)", R"(\u0000 \ud83c)"},
                       EscapeCase{"HighThenBrokenEscape", R"(\ud83c\udfbx)", std::nullopt},
                       EscapeCase{"BrokenEscape", R"(\u00x0)", std::nullopt}),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });

// The framework's parser also takes strings in single quotes, and misreads
// the same escapes in a member's name.
TEST (TwitterJson, DecodesEscapesInNamesAndSingleQuotedStrings)
{
    const auto object = TwitterJson::parse (R"({"\ud83c\udfb9": 'a\u0000', "n\u0000": ["\\u0000", "\""]})");
    ASSERT_TRUE (TwitterJson::isObject (object));

    EXPECT_EQ (TwitterJson::getText (object, juce::String::fromUTF8 (keyboard.c_str())),
               juce::String::fromUTF8 (("a" + replacement).c_str()));
    EXPECT_EQ (object[juce::Identifier (juce::String::fromUTF8 (("n" + replacement).c_str()))][0].toString(),
               R"(\u0000)");
}

TEST (TwitterJson, GetTextReadsScalarsOnly)
{
    const auto object = TwitterJson::parse (
        R"({"s": "text", "i": 88, "big": 1602321234567890123, "b": true, "n": null, "a": [1], "o": {}})");

    EXPECT_EQ (TwitterJson::getText (object, "s"), "text");
    EXPECT_EQ (TwitterJson::getText (object, "i"), "88");
    EXPECT_EQ (TwitterJson::getText (object, "big"), "1602321234567890123");
    EXPECT_EQ (TwitterJson::getText (object, "b"), "1");
    EXPECT_EQ (TwitterJson::getText (object, "n"), "");
    EXPECT_EQ (TwitterJson::getText (object, "a"), "");
    EXPECT_EQ (TwitterJson::getText (object, "o"), "");
    EXPECT_EQ (TwitterJson::getText (object, "absent"), "");
    EXPECT_EQ (TwitterJson::getText (juce::var ("not an object"), "s"), "");
}

TEST (TwitterJson, AnArrayIsNoObject)
{
    EXPECT_TRUE (TwitterJson::isObject (TwitterJson::parse ("{}")));
    EXPECT_FALSE (TwitterJson::isObject (TwitterJson::parse ("[{}]")));
    EXPECT_FALSE (TwitterJson::isObject (TwitterJson::parse ("[]")));
    EXPECT_FALSE (TwitterJson::isObject (juce::var ("{}")));
}
} // namespace
