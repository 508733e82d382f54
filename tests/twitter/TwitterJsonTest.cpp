// The scan that keeps replies the framework's JSON parser cannot survive away from it.

#include "twitter/TwitterJson.h"

#include <gtest/gtest.h>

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
