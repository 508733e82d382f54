// The log's order of tweet ids: the framework's character order, reached
// without decoding plain ASCII.

#include "sharing/TweetIdOrder.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
using xTV200_twitter::TweetIdOrder;

int sign (int value)
{
    return (value > 0) - (value < 0);
}

/** Text holding exactly these bytes, as a reply or a file may bring them. */
juce::String fromBytes (const std::string& bytes)
{
    return juce::String (juce::CharPointer_UTF8 (bytes.c_str()));
}

void expectOrderedAsTheFramework (const juce::String& a, const juce::String& b)
{
    EXPECT_EQ (sign (TweetIdOrder::compare (a, b)), sign (a.compare (b))) << a << " / " << b;
    EXPECT_EQ (TweetIdOrder::isBefore (a, b), a.compare (b) < 0) << a << " / " << b;
    EXPECT_EQ (TweetIdOrder::isSame (a, b), a == b) << a << " / " << b;
}

TEST (TweetIdOrder, OrdersAsTheFrameworkComparesText)
{
    // Digits of equal and unequal length, prefixes, the empty id, control
    // characters, wide characters against ASCII, overlong and broken
    // sequences (some decode to an ASCII character), and the last code points.
    const std::vector<std::string> ids{
        "", "0", "1", "10", "9", "1600000000000000001", "1600000000000000010", "160000000000000001",
        "abc", "ABC", "abc\x01", "\x7f", " ", "a\xc3\xa9", "a\xc3\xa8z", "a\xe9\x9f\xb3", "\xc3\xa9",
        "\xc0\xb0", "0\xc0\xb0", "00", "\xc1\x81", "A", "\xe0\x81\x81", "\xf4\x8f\xbf\xbf", "\xf7\xbf\xbf\xbf",
        "\xef\xbf\xbf", "\xed\xa0\x80", "\x80", "\x80\x80", "\xc3", "\xc3" "a", "\xff", "\xfe\x80", "a\xff" "b",
        "a\xf0\x9f\x8e\xb9", "a\xf0\x9f\x8e\xb9" "b", "a\xf0\x9f\x8e"};

    for (const auto& a : ids)
        for (const auto& b : ids)
            expectOrderedAsTheFramework (fromBytes (a), fromBytes (b));
}

TEST (TweetIdOrder, OrdersRandomBytesAsTheFramework)
{
    // Short texts over a few bytes, so that most pairs share a start and
    // differ in ASCII, in a longer sequence or in a broken one.
    const std::string alphabet ("09a\x01\x7f\x80\xbf\xc0\xc3\xe9\xf0\xff");
    std::mt19937 random (7);
    std::vector<juce::String> texts;

    for (int i = 0; i < 400; ++i)
    {
        std::string bytes ("16");

        for (auto length = random() % 5; length > 0; --length)
            bytes += alphabet[random() % alphabet.size()];

        texts.push_back (fromBytes (bytes));
    }

    for (size_t i = 0; i + 1 < texts.size(); ++i)
    {
        expectOrderedAsTheFramework (texts[i], texts[i + 1]);
        expectOrderedAsTheFramework (texts[i], texts[(i * 7 + 3) % texts.size()]);
    }
}
} // namespace
