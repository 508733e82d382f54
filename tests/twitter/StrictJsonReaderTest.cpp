// StrictJsonReader's quick paths: plain string bytes are scanned a word at a
// time, and member names are matched straight on the text. Each must read
// exactly what a byte-by-byte reading of the same text gives, wherever in a
// word the byte that matters falls, and never look past the text's end (the
// texts here are copied into buffers of their exact size, so that a sanitizer
// build catches any look beyond).

#include "twitter/StrictJsonReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using twitter::StrictJsonReader;

/** The one string value of a text, or nothing when the reader refuses the text. */
std::optional<std::string> readOnlyString (const std::string& text)
{
    const std::vector<char> bytes (text.begin(), text.end());
    StrictJsonReader json (bytes.data(), bytes.size());
    juce::String value;

    if (! json.readString (value) || ! json.isAtEnd())
        return std::nullopt;

    return value.toStdString();
}

struct ByteCase
{
    const char* name;
    std::string written;                // as it stands in the string, between plain bytes
    std::optional<std::string> decoded; // nothing: the text is refused
};

class StringScan : public ::testing::TestWithParam<ByteCase>
{
};

// The byte (or sequence) goes at each offset from 0 to 24 in a string of
// plain bytes, with 0 to 9 plain bytes after it, so that it falls at every
// position of a word, in the first, middle and last word, and right before
// the closing quote at the text's very end.
TEST_P (StringScan, ReadsEveryPositionAlike)
{
    const auto& byteCase = GetParam();

    for (size_t before = 0; before <= 24; ++before)
    {
        for (size_t after = 0; after <= 9; ++after)
        {
            const std::string head (before, 'a'), tail (after, 'z');
            const auto read = readOnlyString ("\"" + head + byteCase.written + tail + "\"");
            const auto where = "before " + std::to_string (before) + ", after " + std::to_string (after);

            if (! byteCase.decoded.has_value())
            {
                EXPECT_FALSE (read.has_value()) << where;
                continue;
            }

            ASSERT_TRUE (read.has_value()) << where;
            EXPECT_EQ (*read, head + *byteCase.decoded + tail) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (
    Bytes, StringScan,
    ::testing::Values (
        ByteCase{"Space", " ", " "}, ByteCase{"Tilde", "~", "~"}, ByteCase{"Delete", "\x7f", "\x7f"},
        ByteCase{"Slash", "/", "/"}, ByteCase{"BelowQuote", "!", "!"}, ByteCase{"AboveQuote", "#", "#"},
        ByteCase{"BelowBackslash", "[", "["}, ByteCase{"AboveBackslash", "]", "]"},
        ByteCase{"Nul", std::string (1, '\0'), std::nullopt}, ByteCase{"Tab", "\t", std::nullopt},
        ByteCase{"LineFeed", "\n", std::nullopt}, ByteCase{"Unit", "\x1f", std::nullopt},
        ByteCase{"Quote", "\"", std::nullopt}, ByteCase{"LoneBackslash", "\\", std::nullopt},
        ByteCase{"UnknownEscape", "\\a", std::nullopt}, ByteCase{"EscapedQuote", "\\\"", "\""},
        ByteCase{"EscapedLineFeed", "\\n", "\n"}, ByteCase{"EscapedWide", "\\u97f3", "\xe9\x9f\xb3"},
        ByteCase{"TwoByteSequence", "\xc3\xa9", "\xc3\xa9"},
        ByteCase{"FourByteSequence", "\xf0\x9f\x8e\xb9", "\xf0\x9f\x8e\xb9"},
        ByteCase{"CutSequence", "\xe9\x9f", std::nullopt}, ByteCase{"Continuation", "\x80", std::nullopt},
        ByteCase{"HighByte", "\xff", std::nullopt}, ByteCase{"Overlong", "\xc0\xaf", std::nullopt},
        // The low half of a pair is looked for right after the high one,
        // wherever the text ends.
        ByteCase{"EscapedPair", "\\ud83c\\udfb9", "\xf0\x9f\x8e\xb9"},
        ByteCase{"LoneHighSurrogate", "\\ud83c", "\xef\xbf\xbd"},
        ByteCase{"HighSurrogateCutOff", "\\ud83c\\udfb", std::nullopt},
        ByteCase{"EscapedNul", "\\u0000", "\xef\xbf\xbd"}),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (StringScan, RefusesAStringCutOffAnywhere)
{
    const std::string whole = "\"plain text that runs over several words \\n \xc3\xa9 and on\"";

    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE (readOnlyString (whole.substr (0, length)).has_value()) << length;
}

// Escaped characters as UTF-8 of one, two and three bytes, with each hex
// digit in either case; a byte just outside the digits' ranges refuses the
// text. A run of escapes with plain text between them reads as one string.
TEST (StringScan, DecodesEveryHexDigitAndNothingBeside)
{
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {R"("\u0041\u004a\u004A\u007e")", "AJJ~"},
        {R"("\u00e9\u00E9\u07ff\u07FF")", "\xc3\xa9\xc3\xa9\xdf\xbf\xdf\xbf"},
        {R"("\u0800\uabcd\uABCD\uffff")", "\xe0\xa0\x80\xea\xaf\x8d\xea\xaf\x8d\xef\xbf\xbf"},
        {R"("a\u0062c\u3042d\u00e9")", "abc\xe3\x81\x82"
                                       "d\xc3\xa9"},
        {R"("\u0123\u4567\u89ab\ucdef")", "\xc4\xa3\xe4\x95\xa7\xe8\xa6\xab\xec\xb7\xaf"},
        {R"("\u00/0")", std::nullopt},
        {R"("\u00:0")", std::nullopt},
        {R"("\u00@0")", std::nullopt},
        {R"("\u00G0")", std::nullopt},
        {R"("\u00`0")", std::nullopt},
        {R"("\u00g0")", std::nullopt},
        {R"("\u00 0")", std::nullopt},
        {"\"\\u00\xc3\xa9\"", std::nullopt},
    };

    for (const auto& [text, decoded] : cases)
        EXPECT_EQ (readOnlyString (text), decoded) << text;
}

/** The one element of an array text, read as a string by readPlainString()
    or readString(); nothing when the reader refuses the text. */
std::optional<std::string> readElementString (const std::string& text, bool plain)
{
    const std::vector<char> bytes (text.begin(), text.end());
    StrictJsonReader json (bytes.data(), bytes.size());
    std::string_view value;

    if (! json.enterArray() || ! json.nextElement() ||
        ! (plain ? json.readPlainString (value) : json.readString (value)))
        return std::nullopt;

    std::string read (value);

    if (json.nextElement() || ! json.isAtEnd())
        return std::nullopt;

    return read;
}

// The inline read of a plain string reads every string as the full read
// does: its closing quote in each byte of a word or past the last whole
// word, anything but plain ASCII anywhere, and the text's end anywhere.
TEST (StringScan, PlainStringsReadInlineAsInFull)
{
    std::vector<std::string> texts;

    for (const std::string other : {"", "\\n", "\\u0041", "\xc3\xa9", "\x7f", "\x01", "\\\""})
        for (size_t before = 0; before < 19; ++before)
            for (const std::string after : {"", "1", "1234567"})
                texts.push_back (R"([ ")" + std::string (before, 'd') + other + after + R"("])");

    for (const auto& whole : std::vector<std::string> (texts))
        for (size_t length = 0; length < whole.size(); length += 3)
            texts.push_back (whole.substr (0, length));

    for (const auto& text : texts)
        EXPECT_EQ (readElementString (text, true), readElementString (text, false)) << text;
}

/** The names of an object's members as readObject() hands them out: the
    index among the names asked for, or -1 for a member skipped. Nothing when
    the reader refuses the text. */
std::optional<std::vector<int>> readNames (const std::string& text,
                                           std::initializer_list<std::string_view> names)
{
    const std::vector<char> bytes (text.begin(), text.end());
    StrictJsonReader json (bytes.data(), bytes.size());
    std::vector<int> found;
    size_t index = 0;

    if (! json.enterObject())
        return std::nullopt;

    while (json.nextMember (names, index))
    {
        found.push_back (index == names.size() ? -1 : static_cast<int> (index));

        if (index < names.size() && json.getMemberName() != names.begin()[index])
            return std::nullopt;

        if (! json.skipValue())
            return std::nullopt;
    }

    if (! json.isAtEnd())
        return std::nullopt;

    return found;
}

TEST (MemberNames, AreMatchedAsTheyReadWhateverTheirSpelling)
{
    const std::initializer_list<std::string_view> names = {"id", "id_str", "url", "expanded_url"};

    const struct
    {
        const char* text;
        std::optional<std::vector<int>> found;
    } cases[] = {
        {R"({"id": 1, "id_str": "1"})", std::vector<int>{0, 1}},
        {R"({"id_str": "1", "id": 1})", std::vector<int>{1, 0}},
        {R"({"i": 1, "idx": 2, "id_": 3, "d": 4})", std::vector<int>{-1, -1, -1, -1}},
        {R"({"i\u0064": 1, "\u0075rl": 2, "expanded_ur\u006c": 3})", std::vector<int>{0, 2, 3}},
        {R"({"id\"": 1, "id\\": 2})", std::vector<int>{-1, -1}},
        {R"({"ID": 1, "Url": 2})", std::vector<int>{-1, -1}},
        {R"({"url" : 1, "expanded_url"	:2})", std::vector<int>{2, 3}},
        {R"({"url": 1, "": 2})", std::nullopt},
        {"{\"id\x01\": 1}", std::nullopt},
        {R"({"id" 1})", std::nullopt},
    };

    for (const auto& nameCase : cases)
        EXPECT_EQ (readNames (nameCase.text, names), nameCase.found) << nameCase.text;
}

// Names are compared a word at a time: one that differs from a listed name of
// its length in any single byte, at any position, must not be taken for it.
TEST (MemberNames, DifferingInAnyOneByteAreOthers)
{
    for (size_t size = 1; size <= 17; ++size)
    {
        std::string listed;

        for (size_t i = 0; i < size; ++i)
            listed += static_cast<char> ('a' + i);

        const std::string shorter = listed.substr (0, size - 1) + "_";
        const std::initializer_list<std::string_view> names = {shorter, listed};
        EXPECT_EQ (readNames ("{\"" + listed + "\": 1}", names), std::vector<int>{1}) << listed;

        for (size_t at = 0; at < size; ++at)
        {
            auto other = listed;
            other[at] = 'Z';
            EXPECT_EQ (readNames ("{\"" + other + "\": 1}", names), std::vector<int>{-1}) << other;
        }
    }
}

TEST (MemberNames, AreRefusedCutOffAnywhere)
{
    const std::string whole = R"({"id": 1, "expanded_url": 2, "url": 3})";

    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE (readNames (whole.substr (0, length), {"id", "url", "expanded_url"}).has_value())
            << length;
}
} // namespace

namespace
{
/** The members readObject() hands out, by index among the names, each with
    its string value; nothing when the reader refuses the text. */
std::optional<std::vector<std::pair<int, std::string>>>
readListed (const std::string& text, std::initializer_list<std::string_view> names, unsigned skipped)
{
    const std::vector<char> bytes (text.begin(), text.end());
    StrictJsonReader json (bytes.data(), bytes.size());
    std::vector<std::pair<int, std::string>> read;
    unsigned seen = 0;

    if (! json.readObject (
            names, seen,
            [&] (size_t member)
            {
                juce::String value;

                if (! json.readString (value))
                    return false;

                read.emplace_back (static_cast<int> (member), value.toStdString());
                return true;
            },
            skipped) ||
        ! json.isAtEnd())
        return std::nullopt;

    unsigned expectedSeen = 0;

    for (const auto& member : read)
        expectedSeen |= 1u << member.first;

    if (seen != expectedSeen)
        return std::nullopt;

    return read;
}

using Listed = std::vector<std::pair<int, std::string>>;

// Each name is looked for first after the one read last: whatever the order
// of the members, whatever comes between them, each must be read as the
// plain search reads it, and a name read twice must fail all the same. The
// names skipped (b here) are as free as unlisted ones.
TEST (MemberNames, ReadAlikeInAnyOrder)
{
    const std::initializer_list<std::string_view> names = {"id", "b", "text", "id_str"};
    constexpr unsigned skipped = 0b10u;

    const struct
    {
        const char* text;
        std::optional<Listed> read;
    } cases[] = {
        {R"({"id": "1", "b": 2, "text": "t", "id_str": "s"})", Listed{{0, "1"}, {2, "t"}, {3, "s"}}},
        {R"({"id_str": "s", "text": "t", "b": 2, "id": "1"})", Listed{{3, "s"}, {2, "t"}, {0, "1"}}},
        {R"({"text": "t", "id": "1"})", Listed{{2, "t"}, {0, "1"}}},
        {R"({"id": "1", "x": 0, "text": "t", "y": {"id": "no"}, "id_str": "s"})",
         Listed{{0, "1"}, {2, "t"}, {3, "s"}}},
        {R"({"b": 1, "b": [2], "b": {"b": 3}, "id": "1", "b": "4"})", Listed{{0, "1"}}},
        {R"({"id": "1", "id": "2"})", std::nullopt},
        {R"({"id": "1", "text": "t", "id": "2"})", std::nullopt},
        {R"({"id_str": "s", "id": "1", "text": "t", "id_str": "s"})", std::nullopt},
        {R"({"id": "1", "te": "x", "textt": "y", "text": "t"})", Listed{{0, "1"}, {2, "t"}}},
        {R"({"id": "1", "tex\u0074": "t", "id_s\u0074r": "s"})", Listed{{0, "1"}, {2, "t"}, {3, "s"}}},
        {R"({"id": "1", "text\"": "x", "text\\": "y"})", Listed{{0, "1"}}},
        {R"({"id": "1","text"  :  "t"  ,  "id_str":"s"})", Listed{{0, "1"}, {2, "t"}, {3, "s"}}},
        // The separators the service writes, and every other white space around them.
        {R"({"id":"1","text":"t","id_str":"s"})", Listed{{0, "1"}, {2, "t"}, {3, "s"}}},
        {R"({ "id":  "1",  "text":	"t",	"id_str"
            : "s" })",
         Listed{{0, "1"}, {2, "t"}, {3, "s"}}},
        {R"({"id" : "1" , "text" :"t"})", Listed{{0, "1"}, {2, "t"}}},
        {"{\"id\": \"1\",\r\n\"text\":\n\"t\"}", Listed{{0, "1"}, {2, "t"}}},
        {R"({,"id": "1"})", std::nullopt},
        {R"({"id": "1",, "text": "t"})", std::nullopt},
        {R"({"id": "1"; "text": "t"})", std::nullopt},
        {R"({"id": "1", "text"; "t"})", std::nullopt},
        {R"({"id": "1" "text": "t"})", std::nullopt},
        {R"({"id": "1", "text)", std::nullopt},
        {R"({"id": "1", "text")", std::nullopt},
        {R"({"id": "1", "text" "t"})", std::nullopt},
        {R"({"id": "1", "b": 01})", std::nullopt},
        {R"({"b": 0, "b": 0.5, "b": -0, "b": 1e2, "b": 9223372036854775807, "id": "1", "b": 12})",
         Listed{{0, "1"}}},
        {R"({"b": 00, "id": "1"})", std::nullopt},
        {R"({"b": 9223372036854775808, "id": "1"})", std::nullopt},
        {R"({"id": "1", "b": 0)", std::nullopt},
        {R"({"id": "1", "b": 0.})", std::nullopt},
        {R"({"id": 1})", std::nullopt},
        {R"({})", Listed{}},
    };

    for (const auto& listedCase : cases)
        EXPECT_EQ (readListed (listedCase.text, names, skipped), listedCase.read) << listedCase.text;
}

// The expected name is compared straight on the text: a text that ends
// anywhere inside it, or right after it, is refused and never read past.
TEST (MemberNames, ExpectedNameCutOffAnywhereIsRefused)
{
    const std::string whole = R"({"id": "1", "expanded_url": "u", "text": "t"})";

    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE (readListed (whole.substr (0, length), {"id", "expanded_url", "text"}, 0).has_value())
            << length;
}
} // namespace

namespace
{
/** Whether readStringIfSame (bytes) took the one element of the array text,
    and the element as the reader then reads it (whole or after it); nothing
    when the reader refuses the text. */
std::optional<std::pair<bool, std::string>> readIfSame (const std::string& text, std::string_view bytes)
{
    const std::vector<char> copy (text.begin(), text.end());
    StrictJsonReader json (copy.data(), copy.size());

    if (! json.enterArray() || ! json.nextElement())
        return std::nullopt;

    const auto same = json.readStringIfSame (bytes);
    juce::String value (juce::CharPointer_UTF8 (bytes.data()), bytes.size());

    if (! same && ! json.readString (value))
        return std::nullopt;

    if (json.nextElement() || ! json.isAtEnd())
        return std::nullopt;

    return std::make_pair (same, value.toStdString());
}

TEST (StringIfSame, TakesOnlyTheSameBytesAsTheyStand)
{
    using Read = std::pair<bool, std::string>;

    const struct
    {
        const char* text;
        const char* bytes;
        std::optional<Read> read;
    } cases[] = {
        {R"(["Lib"])", "Lib", Read{true, "Lib"}},
        {R"([  "Lib"  ])", "Lib", Read{true, "Lib"}},
        {R"(["Libr"])", "Lib", Read{false, "Libr"}},
        {R"(["Li"])", "Lib", Read{false, "Li"}},
        {R"(["L\u0069b"])", "Lib", Read{false, "Lib"}},
        {R"(["Lib\n"])", "Lib", Read{false, "Lib\n"}},
        {R"(["Lib\\"])", "Lib", Read{false, "Lib\\"}},
        {R"([""])", "", Read{true, ""}},
        {R"(["x"])", "", Read{false, "x"}},
        {"[\"L\xc3\xa9\"]", "L\xc3\xa9", Read{true, "L\xc3\xa9"}},
        {R"([1])", "1", std::nullopt},
        {R"(["Lib)", "Lib", std::nullopt},
        {R"(["Lib"x])", "Lib", std::nullopt},
    };

    for (const auto& sameCase : cases)
        EXPECT_EQ (readIfSame (sameCase.text, sameCase.bytes), sameCase.read) << sameCase.text;
}

TEST (StringIfSame, ReadsNothingWhereNoValueIsDue)
{
    const std::string text = R"(["Lib"])";
    StrictJsonReader json (text.data(), text.size());

    // At the top, and inside the array before nextElement(), no value is due.
    EXPECT_FALSE (json.readStringIfSame ("[\"Lib\"]"));
    ASSERT_TRUE (json.enterArray());
    EXPECT_FALSE (json.readStringIfSame ("Lib"));
    EXPECT_FALSE (json.failed());
    ASSERT_TRUE (json.nextElement());
    EXPECT_TRUE (json.readStringIfSame ("Lib"));
    EXPECT_FALSE (json.readStringIfSame ("Lib"));
    EXPECT_FALSE (json.nextElement());
    EXPECT_TRUE (json.isAtEnd());
}
} // namespace
