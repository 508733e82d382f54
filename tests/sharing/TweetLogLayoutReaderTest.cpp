// The reader of the tweet log's own layout: it takes every log the writer
// writes, and for any bytes it either gives up or gives exactly what the
// streaming parser gives, so that no file reads differently than before.

#include "sharing/TweetLogLayoutReader.h"
#include "sharing/SharingFixtures.h"
#include "sharing/TweetLogReader.h"
#include "sharing/TweetLogWriter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

namespace
{
using xTV200_twitter::TweetLogLayoutReader;
using xTV200_twitter::TweetLogReader;
using xTV200_twitter::TweetLogWriter;

juce::String describe (const twitter::TwitterUser& user)
{
    return "{" + user.getUserId() + "|" + user.getName() + "|" + user.getScreenName() + "|" +
           user.getProfileImageUrl() + "}";
}

std::string describe (const std::vector<twitter::Tweet>& tweets)
{
    juce::StringArray lines;

    for (const auto& tweet : tweets)
        lines.add (tweet.getId() + " " + tweet.getText().quoted() + " " + tweet.getSource() + " " +
                   tweet.getDate() + " " + describe (tweet.getFromUser()) + " " +
                   describe (tweet.getToUser()) + " [" + tweet.getHashtags().joinIntoString (",") + "] [" +
                   tweet.getUrls().joinIntoString (",") + "] [" + tweet.getShortUrls().joinIntoString (",") +
                   "]");

    return lines.joinIntoString ("\n").toStdString();
}

std::string written (const std::vector<twitter::Tweet>& tweets)
{
    juce::MemoryOutputStream out;
    TweetLogWriter::write (tweets, out);
    return std::string (static_cast<const char*> (out.getData()), out.getDataSize());
}

juce::String chars (std::initializer_list<juce::juce_wchar> characters)
{
    juce::String text;

    for (const auto c : characters)
        text += juce::String::charToString (c);

    return text;
}

/** A tweet with the text in every field and list. */
twitter::Tweet everywhere (juce::int64 serial, const juce::String& text)
{
    auto tweet = test::makeSharedTweet (serial, text, text);
    tweet.setSource (text);
    tweet.setDate (text);
    tweet.setFromUser ({text, text, text, text});
    tweet.setToUser ({"", text, "", text});
    tweet.addUrl (text, text);
    tweet.addUrl ("https://example.com/?a=1&b=\"2\"", text);
    return tweet;
}

std::vector<twitter::Tweet> trickyTweets()
{
    std::vector<twitter::Tweet> tweets;
    const juce::String texts[] = {
        juce::String::fromUTF8 ("\xe9\x9f\xb3 caf\xc3\xa9 \xf0\x9f\x8e\xb9 \xe4\xb8\x80\xe3\x81\x9b"),
        "& \" < > ' \\ .,;:-()_+=?!$#@[]/|*%~{}", "line\nfeed, carriage\rreturn, both\r\n, tab\t, end\r",
        "control " + chars ({1, 8, 0x0b, 0x0c, 0x1c, 0x1f, 0x7f, 0x80, 0x9f}) + " and not characters " +
            chars ({0xfffe, 0xffff, 0x1fffe}),
        chars ({0xd7ff, 0xe000, 0xfffd, 0x10000, 0x10ffff}),
        // Whitespace alone, of ASCII and beyond, reads as no text.
        " ", "\t\n \r\n", chars ({0x3000}), chars ({0xa0, 0x2003, 0x2028, 0x85}), " leading and trailing ",
        juce::String::repeatedString ("long & <long> ", 500)};

    juce::int64 serial = 1;

    for (const auto& text : texts)
        tweets.push_back (everywhere (serial++, text));

    return tweets;
}

std::vector<twitter::Tweet> emptyFields()
{
    twitter::Tweet idOnly;
    idOnly.setId ("1600000000000000001");

    twitter::Tweet emptyItems = test::makeSharedTweet (2, "");
    emptyItems.addHashtag ("");
    emptyItems.addHashtag (" ");
    emptyItems.addUrl ("", "");

    return {idOnly, twitter::Tweet(), emptyItems, everywhere (3, "")};
}

std::vector<twitter::Tweet> longLists()
{
    auto tweet = test::makeSharedTweet (1, "lists");

    for (int i = 0; i < 300; ++i)
    {
        tweet.addHashtag ("tag" + juce::String (i));
        tweet.addUrl ("https://example.com/" + juce::String (i),
                      i % 7 == 0 ? "" : "https://t.co/" + juce::String (i));
    }

    return {tweet};
}

std::vector<twitter::Tweet> manyTweets()
{
    std::vector<twitter::Tweet> tweets;

    for (int i = 0; i < 1200; ++i)
    {
        auto tweet = test::makeSharedTweet (i % 1000, "tweet " + juce::String (i) + " [FAC:001] & more");
        tweet.addUrl ("https://example.com/" + juce::String (i), "https://t.co/" + juce::String (i));
        tweets.push_back (tweet);
    }

    // Ids the log cannot keep are the caller's to drop, as are the repeats above.
    tweets[5].setId ("not a number");
    tweets[6].setId ("-1");
    return tweets;
}

std::string trickyLog()
{
    return written (trickyTweets());
}
std::string smallLog()
{
    return written ({everywhere (1, "a & b"), test::makeSharedTweet (2, "c")});
}

std::string wideLog()
{
    return written ({everywhere (1, juce::String::fromUTF8 ("\xe9\x9f\xb3 & \xf0\x9f\x8e\xb9\n")),
                     test::makeSharedTweet (2, " ")});
}

/** The small log with its first `from` replaced by `to`. */
std::string edited (const std::string& from, const std::string& to)
{
    auto bytes = smallLog();
    const auto at = bytes.find (from);

    if (at == std::string::npos)
        ADD_FAILURE() << "the log holds no " << from;

    return at == std::string::npos ? std::string() : bytes.replace (at, from.size(), to);
}

std::string allReplaced (std::string bytes, const std::string& from, const std::string& to)
{
    for (auto at = bytes.find (from); at != std::string::npos; at = bytes.find (from, at + to.size()))
        bytes.replace (at, from.size(), to);

    return bytes;
}

enum class Layout
{
    taken,
    leftToParser
};

struct LayoutCase
{
    const char* name;
    /** Made when the test runs: the framework's strings need its statics. */
    std::string (*makeBytes)();
    Layout layout;
};

void PrintTo (const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

/** The bytes read by both readers: the layout reader gives up or agrees. */
void expectAgreement (const std::string& bytes, Layout expected)
{
    const auto laidOut = TweetLogLayoutReader::read (bytes.data(), bytes.size());
    const auto parsed = TweetLogReader::readByParser (bytes.data(), bytes.size());

    EXPECT_EQ (laidOut.has_value(), expected == Layout::taken);

    if (laidOut.has_value())
    {
        ASSERT_TRUE (parsed.has_value());
        EXPECT_TRUE (*laidOut == *parsed) << "laid out:\n"
                                          << describe (*laidOut) << "\nparsed:\n"
                                          << describe (*parsed);
    }
}

class TweetLogLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P (TweetLogLayout, IsReadAsTheParserReadsItOrLeftToIt)
{
    expectAgreement (GetParam().makeBytes(), GetParam().layout);
}

INSTANTIATE_TEST_SUITE_P (
    Logs, TweetLogLayout,
    ::testing::Values (
        // Logs as the writer writes them.
        LayoutCase{"no tweets", [] { return written ({}); }, Layout::taken},
        LayoutCase{"tricky texts", [] { return trickyLog(); }, Layout::taken},
        LayoutCase{"empty fields and items", [] { return written (emptyFields()); }, Layout::taken},
        LayoutCase{"long lists", [] { return written (longLists()); }, Layout::taken},
        LayoutCase{"many tweets, repeated and unstorable ids", [] { return written (manyTweets()); },
                   Layout::taken},
        LayoutCase{"byte order mark", [] { return "\xef\xbb\xbf" + trickyLog(); }, Layout::taken},
        // What the writer does not write, but reads the same all the same.
        LayoutCase{"empty text of two tags", [] { return edited ("<source/>", "<source></source>"); },
                   Layout::taken},
        LayoutCase{"references the writer does not make",
                   [] {
                       return edited ("<text>a &amp; b",
                                      "<text>&#97;&#10;&#9;&#32;&#65533;&#1114111;&#55295;&#57344;");
                   },
                   Layout::taken},
        LayoutCase{"whitespace alone by reference",
                   [] { return edited ("<text>a &amp; b", "<text>&#12288;&#32;&#9;"); }, Layout::taken},
        LayoutCase{"empty list of two tags",
                   []
                   {
                       return edited ("<hashtags>\r\n      <item>TolmVeskLibrarian</item>\r\n    </hashtags>",
                                      "<hashtags>\r\n    </hashtags>");
                   },
                   Layout::taken},
        // Other layouts.
        LayoutCase{"empty", [] { return std::string(); }, Layout::leftToParser},
        LayoutCase{"empty log of two tags",
                   [] { return allReplaced (written ({}), "<TweetLog/>", "<TweetLog></TweetLog>"); },
                   Layout::leftToParser},
        LayoutCase{"other indentation", [] { return edited ("\r\n    <text", "\r\n   <text"); },
                   Layout::leftToParser},
        LayoutCase{"tabs for indentation", [] { return allReplaced (smallLog(), "  ", "\t"); },
                   Layout::leftToParser},
        LayoutCase{"line feeds alone", [] { return allReplaced (trickyLog(), "\r\n", "\n"); },
                   Layout::leftToParser},
        LayoutCase{"carriage returns alone", [] { return allReplaced (smallLog(), "\r\n", "\r"); },
                   Layout::leftToParser},
        LayoutCase{"CR LF in a text", [] { return edited ("<text>a &amp; b", "<text>a\r\nb"); },
                   Layout::leftToParser},
        LayoutCase{"carriage return in a text", [] { return edited ("<text>a &amp; b", "<text>a\rb"); },
                   Layout::leftToParser},
        LayoutCase{"no final line end", [] { return edited ("</TweetLog>\r\n", "</TweetLog>"); },
                   Layout::leftToParser},
        LayoutCase{"text after the document", [] { return smallLog() + "<junk/>"; }, Layout::leftToParser},
        LayoutCase{"no header", [] { return smallLog().substr (smallLog().find ("<TweetLog")); },
                   Layout::leftToParser},
        LayoutCase{"other encoding declared", [] { return edited ("UTF-8", "ISO-8859-1"); },
                   Layout::leftToParser},
        LayoutCase{"header in single quotes",
                   [] { return edited ("\"1.0\" encoding=\"UTF-8\"", "'1.0' encoding='UTF-8'"); },
                   Layout::leftToParser},
        LayoutCase{"attribute of the log", [] { return edited ("<TweetLog>", "<TweetLog version=\"2\">"); },
                   Layout::leftToParser},
        LayoutCase{"attribute of a tweet", [] { return edited ("<tweet>", "<tweet n='1'>"); },
                   Layout::leftToParser},
        LayoutCase{"attribute of a field", [] { return edited ("<id>", "<id n=\"&lt;\">"); },
                   Layout::leftToParser},
        LayoutCase{"other document element",
                   [] { return allReplaced (smallLog(), "TweetLog>", "TweetLogs>"); }, Layout::leftToParser},
        LayoutCase{"apostrophe entity", [] { return edited ("a &amp; b", "a &apos; b"); },
                   Layout::leftToParser},
        LayoutCase{"entity in other case", [] { return edited ("a &amp; b", "a &AMP; b"); },
                   Layout::leftToParser},
        LayoutCase{"undeclared entity", [] { return edited ("a &amp; b", "a &e; b"); }, Layout::leftToParser},
        LayoutCase{"declared entity",
                   [] { return edited ("<TweetLog>", "<!DOCTYPE TweetLog [<!ENTITY e \"x\">]><TweetLog>"); },
                   Layout::leftToParser},
        LayoutCase{"hexadecimal reference", [] { return edited ("a &amp; b", "a &#x41; b"); },
                   Layout::leftToParser},
        LayoutCase{"reference with a leading zero", [] { return edited ("a &amp; b", "a &#065; b"); },
                   Layout::leftToParser},
        LayoutCase{"reference of eight digits", [] { return edited ("a &amp; b", "a &#10000000; b"); },
                   Layout::leftToParser},
        LayoutCase{"reference of a carriage return", [] { return edited ("a &amp; b", "a &#13; b"); },
                   Layout::leftToParser},
        LayoutCase{"reference of a control character", [] { return edited ("a &amp; b", "a &#1; b"); },
                   Layout::leftToParser},
        LayoutCase{"reference of NUL", [] { return edited ("a &amp; b", "a &#0; b"); }, Layout::leftToParser},
        LayoutCase{"reference of a surrogate", [] { return edited ("a &amp; b", "a &#55296; b"); },
                   Layout::leftToParser},
        LayoutCase{"reference of a non-character", [] { return edited ("a &amp; b", "a &#65534; b"); },
                   Layout::leftToParser},
        LayoutCase{"reference beyond Unicode", [] { return edited ("a &amp; b", "a &#1114112; b"); },
                   Layout::leftToParser},
        LayoutCase{"reference without its semicolon", [] { return edited ("a &amp; b", "a &#65 b"); },
                   Layout::leftToParser},
        LayoutCase{"ampersand alone", [] { return edited ("a &amp; b", "a & b"); }, Layout::leftToParser},
        LayoutCase{"raw quote", [] { return edited ("a &amp; b", "a \" b"); }, Layout::leftToParser},
        LayoutCase{"raw greater-than", [] { return edited ("a &amp; b", "a > b"); }, Layout::leftToParser},
        LayoutCase{"comment in a text", [] { return edited ("a &amp; b", "a<!-- c --> b"); },
                   Layout::leftToParser},
        LayoutCase{"comment between tweets",
                   [] { return edited ("\r\n  <tweet>", "\r\n  <!-- c --><tweet>"); }, Layout::leftToParser},
        LayoutCase{"comment before the log", [] { return edited ("<TweetLog>", "<!-- c --><TweetLog>"); },
                   Layout::leftToParser},
        LayoutCase{"processing instruction", [] { return edited ("<tweet>", "<tweet><?pi x?>"); },
                   Layout::leftToParser},
        LayoutCase{"CDATA section", [] { return edited ("a &amp; b", "<![CDATA[a & b]]>"); },
                   Layout::leftToParser},
        LayoutCase{"reordered fields",
                   []
                   {
                       return edited ("\r\n    <source/>\r\n    <date>2026-12-13T09:00:00.000Z</date>",
                                      "\r\n    <date>2026-12-13T09:00:00.000Z</date>\r\n    <source/>");
                   },
                   Layout::leftToParser},
        LayoutCase{"missing field", [] { return edited ("\r\n    <source/>", ""); }, Layout::leftToParser},
        LayoutCase{"missing user",
                   [] { return allReplaced (smallLog(), "\r\n    <to_user>", "\r\n    <to_userx>"); },
                   Layout::leftToParser},
        LayoutCase{"repeated field",
                   []
                   { return edited ("\r\n    <source/>", "\r\n    <source/>\r\n    <source>late</source>"); },
                   Layout::leftToParser},
        LayoutCase{"repeated id", [] { return edited ("</id>", "</id>\r\n    <id>2</id>"); },
                   Layout::leftToParser},
        LayoutCase{"field name in other case", [] { return allReplaced (smallLog(), "text>", "TEXT>"); },
                   Layout::leftToParser},
        LayoutCase{"item of another name",
                   []
                   { return edited ("<item>TolmVeskLibrarian</item>", "<other>TolmVeskLibrarian</other>"); },
                   Layout::leftToParser},
        LayoutCase{"element in a text", [] { return edited ("a &amp; b", "a <b>bold</b> b"); },
                   Layout::leftToParser},
        LayoutCase{"empty tweet", [] { return edited ("\r\n  <tweet>", "\r\n  <tweet/>\r\n  <tweet>"); },
                   Layout::leftToParser},
        LayoutCase{"URLs out of step",
                   [] {
                       return edited ("\r\n    <short_urls>\r\n      <item>a &amp; b</item>",
                                      "\r\n    <short_urls>");
                   },
                   Layout::leftToParser},
        LayoutCase{"wide characters as they are",
                   [] { return edited ("a &amp; b", "caf\xc3\xa9 \xe9\x9f\xb3"); }, Layout::leftToParser},
        LayoutCase{"invalid UTF-8", [] { return edited ("a &amp; b", "caf\xe9"); }, Layout::leftToParser},
        LayoutCase{"overlong UTF-8", [] { return edited ("a &amp; b", "\xc0\xaf"); }, Layout::leftToParser},
        LayoutCase{"control character",
                   []
                   {
                       return edited ("a &amp; b", "a\x02"
                                                   "b");
                   },
                   Layout::leftToParser},
        LayoutCase{"tab as it is", [] { return edited ("a &amp; b", "a\tb"); }, Layout::leftToParser},
        LayoutCase{"NUL byte", [] { return edited ("a &amp; b", std::string ("a\0b", 3)); },
                   Layout::leftToParser},
        LayoutCase{"byte order mark twice", [] { return "\xef\xbb\xbf\xef\xbb\xbf" + smallLog(); },
                   Layout::leftToParser},
        LayoutCase{"byte order mark of UTF-16", [] { return "\xff\xfe" + smallLog(); },
                   Layout::leftToParser}),
    [] (const auto& testInfo)
    {
        return juce::String (testInfo.param.name)
            .replaceCharacters (" -,", "___")
            .removeCharacters ("'")
            .toStdString();
    });

TEST (TweetLogLayout, EveryCutOfALogIsLeftToTheParser)
{
    const auto bytes = wideLog();

    for (size_t size = 0; size < bytes.size(); ++size)
    {
        SCOPED_TRACE (size);
        expectAgreement (bytes.substr (0, size), Layout::leftToParser);
    }
}

TEST (TweetLogLayout, ALogWithAnyByteChangedIsReadAsTheParserReadsIt)
{
    const auto bytes = smallLog();

    // Each byte in turn made one that the layout takes elsewhere, one that
    // ends text, one that starts a reference and one it never takes.
    for (size_t at = 0; at < bytes.size(); ++at)
    {
        for (const char replacement : {'x', '<', '&', '\r', '\x80'})
        {
            SCOPED_TRACE (std::to_string (at) + " " + std::to_string (replacement));
            auto changed = bytes;
            changed[at] = replacement;
            const auto laidOut = TweetLogLayoutReader::read (changed.data(), changed.size());
            expectAgreement (changed, laidOut.has_value() ? Layout::taken : Layout::leftToParser);
        }
    }
}

TEST (TweetLogLayout, EveryByteInATextIsReadAsTheParserReadsIt)
{
    // Texts long and short, with the byte at their start, middle and end,
    // so that it is met both sixteen bytes at a time and one by one.
    for (int byte = 1; byte < 256; ++byte)
    {
        for (const auto& [before, after] :
             {std::pair<size_t, size_t>{0, 0}, {0, 40}, {17, 22}, {40, 0}, {15, 1}})
        {
            SCOPED_TRACE (std::to_string (byte) + " after " + std::to_string (before));
            const auto text = std::string (before, 'a') + static_cast<char> (byte) + std::string (after, 'b');
            const auto bytes = edited ("<text>a &amp; b</text>", "<text>" + text + "</text>");
            const auto laidOut = TweetLogLayoutReader::read (bytes.data(), bytes.size());
            const auto isWrittenAsItIs =
                std::isalnum (byte) || std::strchr (" .,;:-()_+=?!$#@[]/|*%~{}'\\\n", byte) != nullptr;

            EXPECT_EQ (laidOut.has_value(), isWrittenAsItIs);
            expectAgreement (bytes, laidOut.has_value() ? Layout::taken : Layout::leftToParser);
        }
    }
}

TEST (TweetLogLayout, GivesTheWrittenTweetsBack)
{
    const auto tweets = longLists();
    const auto bytes = written (tweets);
    const auto read = TweetLogReader::read (bytes.data(), bytes.size());

    ASSERT_TRUE (read.has_value());
    EXPECT_TRUE (*read == tweets) << describe (*read);
}
} // namespace
