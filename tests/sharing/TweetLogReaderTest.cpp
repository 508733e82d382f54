// The streaming reader of the tweet log: for the log as it is written it
// gives the tweets the element tree gives, and anything else it leaves to the
// element tree, so that every file reads as it always did.

#include "sharing/TweetLogReader.h"
#include "sharing/TweetStocker.h"
#include "base/BoundedXmlReader.h"
#include "data/xml/XmlDocumentText.h"
#include "sharing/SharingFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using xTV200_twitter::TweetLogReader;
using xTV200_twitter::TweetStocker;

/** What the element tree alone reads from the bytes of a log file. */
std::vector<twitter::Tweet> readByTree (const std::string& bytes)
{
    // Decodes the raw bytes into a string and parses them with the bounded XML reader, with no
    // streaming path involved; this is the reading each case's result is held against.
    const auto root =
        BoundedXmlReader::parse (juce::String::createStringFromData (bytes.data(), static_cast<int> (bytes.size())));
    // Bytes that do not parse give a null root and so read as no tweets, which is why damaged
    // files such as the empty or cut-short ones expect zero.
    return root != nullptr ? TweetStocker::readLog (*root) : std::vector<twitter::Tweet>();
}

// Prints one line per tweet, with quoted id and text, sender name, hashtags and URLs, so a failed
// comparison shows which tweet and field differ.
juce::String describe (const std::vector<twitter::Tweet>& tweets)
{
    juce::StringArray lines;

    for (const auto& tweet : tweets)
        lines.add (tweet.getId().quoted() + " " + tweet.getText().quoted() + " " + tweet.getFromUser().getName() +
                   " [" + tweet.getHashtags().joinIntoString (",") + "] [" + tweet.getUrls().joinIntoString (",") +
                   "]");

    return lines.joinIntoString ("\n");
}

// Builds a log through the same element and document writer the log file is written with, so these
// bytes are the form the streaming reader is expected to accept.
std::string logText (const std::vector<twitter::Tweet>& tweets)
{
    return xTV200_data::XmlDocumentText::write (*TweetStocker::createLogElement (tweets)).toStdString();
}

// One tweet's XML without a header, ready to splice inside a hand-made root; the added URL gives
// it a non-empty urls field.
std::string tweetText (juce::int64 serial, const juce::String& text = "[FAC:001]")
{
    auto tweet = test::makeSharedTweet (serial, text);
    tweet.addUrl ("https://example.com/" + juce::String (serial), "https://t.co/" + juce::String (serial));
    return tweet.toXml()->toString (juce::XmlElement::TextFormat().withoutHeader()).toStdString();
}

// The root element the log uses; the other-document-element case swaps in a different name and
// expects no tweets.
std::string inLog (const std::string& content) { return "<TweetLog>" + content + "</TweetLog>"; }

/** A tweet of hand-written fields. */
std::string handTweet (const std::string& fields) { return "<tweet>" + fields + "</tweet>"; }

// Says whether TweetLogReader::read itself should return a value, or decline and leave the bytes
// to the element tree.
enum class Streamed { yes, no };

struct LogBytesCase
{
    const char* name;
    /** Made when the test runs: the framework's XML writer needs its statics. */
    std::string (*makeBytes)();
    // Whether the streaming reader is expected to take these bytes.
    Streamed streamed;
    // How many tweets TweetStocker::readBytes should give for these bytes.
    int expectedCount;
};

class TweetLogBytes : public ::testing::TestWithParam<LogBytesCase>
{
};

// Passes only if the streaming reader takes or declines the bytes as the case says, and readBytes
// gives both the expected count and the tree's tweets.
TEST_P (TweetLogBytes, ReadAsTheElementTreeReadsThem)
{
    const auto& c = GetParam();
    const auto bytes = c.makeBytes();
    const auto read = TweetStocker::readBytes (bytes.data(), bytes.size());
    const auto byTree = readByTree (bytes);

    // Declined cases such as deep nesting still expect one tweet from readBytes, so their result
    // must come from the tree; accepted cases must match the tree as well.
    EXPECT_EQ (TweetLogReader::read (bytes.data(), bytes.size()).has_value(), c.streamed == Streamed::yes);
    EXPECT_EQ (static_cast<int> (read.size()), c.expectedCount) << describe (read);
    // Compares whole tweets, not just ids, so any field read differently from the tree fails here.
    EXPECT_TRUE (read == byTree) << "read:\n" << describe (read) << "\nby the tree:\n" << describe (byTree);
}

// Texts that the writer must escape and the reader must restore exactly: a wide character, an
// ampersand, markup, a newline and quotes, then a tab with runs of spaces at the end.
std::string twoTweets()
{
    return logText ({test::makeSharedTweet (1, juce::String::fromUTF8 ("\xe9\x9f\xb3 & <b>\n\"x\"")),
                     test::makeSharedTweet (2, "\ttab and  spaces  ")});
}

// The bytes are built inside lambdas at run time; each case's name also becomes its test name.
INSTANTIATE_TEST_SUITE_P (
    Files, TweetLogBytes,
    ::testing::Values (
        // The log as it is written, and what an editor may make of it.
        LogBytesCase{"as written", [] { return twoTweets(); }, Streamed::yes, 2},
        LogBytesCase{"byte order mark", [] { return std::string ("\xef\xbb\xbf" + twoTweets()); }, Streamed::yes, 2},
        LogBytesCase{"other encoding declared", [] { return std::string ("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + inLog (tweetText (1, "\xc3\xa9"))); }, Streamed::yes, 1},
        LogBytesCase{"line ends of one carriage return", [] { return std::string (inLog (handTweet ("<id>5</id><text>a\r\nb\rc</text>"))); }, Streamed::yes, 1},
        LogBytesCase{"whitespace-only fields", [] { return std::string (inLog (handTweet ("<id>5</id><text> \n\t </text><source>&#32;</source>"))); }, Streamed::yes, 1},
        LogBytesCase{"field names in other case", [] { return std::string (inLog (handTweet ("<ID>5</ID><Text>t</Text>"))); }, Streamed::yes, 1},
        LogBytesCase{"first of repeated fields", [] { return std::string (inLog (handTweet ("<id>5</id><id>6</id><text/><text>late</text>"
                                       "<from_user><name>A</name><NAME>B</NAME></from_user><from_user><name>C</name></from_user>"
                                       "<hashtags><item>a</item><x>b</x><ITEM>c</ITEM></hashtags><hashtags><item>d</item></hashtags>"))); }, Streamed::yes, 1},
        LogBytesCase{"attributes and foreign elements", [] { return std::string (inLog ("<x a='1'><y/></x><Tweet><id>7</id></Tweet><tweet n=\"&lt;\"><id>5</id><z><w/></z></tweet>")); }, Streamed::yes, 1},
        LogBytesCase{"no id, duplicate ids, unstorable id", [] { return std::string (inLog (handTweet ("<text>t</text>") + tweetText (1) + tweetText (1) + handTweet ("<id>&#x9;</id>"))); }, Streamed::yes, 1},
        LogBytesCase{"huge attribute", [] { return std::string ("<TweetLog a=\"" + std::string (1 << 20, 'x') + "\">" + tweetText (1) + "</TweetLog>"); }, Streamed::yes, 1},
        LogBytesCase{"text after the document", [] { return std::string (twoTweets() + "<junk"); }, Streamed::yes, 2},
        LogBytesCase{"other document element", [] { return std::string ("<TweetLogs>" + tweetText (1) + "</TweetLogs>"); }, Streamed::yes, 0},
        // Damaged or unusual files: refused, or left to the element tree.
        LogBytesCase{"cut short", [] { return std::string (twoTweets().substr (0, twoTweets().size() - 40)); }, Streamed::yes, 0},
        LogBytesCase{"empty", [] { return std::string (""); }, Streamed::yes, 0},
        LogBytesCase{"entity", [] { return std::string ("<!DOCTYPE a [<!ENTITY e \"x\">]>" + inLog ("&e;")); }, Streamed::yes, 0},
        LogBytesCase{"undeclared entity", [] { return std::string (inLog (handTweet ("<id>5</id><text>&e;</text>"))); }, Streamed::yes, 0},
        LogBytesCase{"deep nesting", [] { return std::string (inLog (handTweet ("<id>5</id><a><b><c><d/></c></b></a>"))); }, Streamed::no, 1},
        LogBytesCase{"wrong nesting", [] { return std::string (inLog (handTweet ("<id>5</id><text>t</source>"))); }, Streamed::no, 1},
        LogBytesCase{"element in a field", [] { return std::string (inLog (handTweet ("<id>5<b>6</b></id>"))); }, Streamed::no, 1},
        LogBytesCase{"text beside elements", [] { return std::string (inLog (tweetText (1) + "text")); }, Streamed::no, 1},
        LogBytesCase{"comment in a field", [] { return std::string (inLog (handTweet ("<id>5</id><text>a<!-- c -->b</text>"))); }, Streamed::no, 1},
        LogBytesCase{"CDATA section", [] { return std::string (inLog (handTweet ("<id>5</id><text><![CDATA[<i>]]></text>"))); }, Streamed::no, 1},
        LogBytesCase{"control character in an id", [] { return std::string (inLog (tweetText (1) + handTweet ("<id>5\x02</id>"))); }, Streamed::no, 1},
        LogBytesCase{"Windows-1252 text", [] { return std::string (inLog (handTweet ("<id>5</id><text>caf\xe9</text>"))); }, Streamed::no, 1},
        LogBytesCase{"overlong UTF-8", [] { return std::string (inLog (handTweet ("<id>5</id><text>\xc0\xaf</text>"))); }, Streamed::no, 1},
        LogBytesCase{"URLs out of step", [] { return std::string (inLog (handTweet ("<id>5</id><urls><item>u</item></urls>"))); }, Streamed::no, 1},
        LogBytesCase{"NUL byte", [] { return std::string (inLog (tweetText (1)) + std::string (1, '\0') + "x"); }, Streamed::yes, 1}),
    [] (const auto& testInfo)
    {
        // Spaces, hyphens and commas each become an underscore, so a name like "no id, duplicate
        // ids, unstorable id" turns into "no_id__duplicate_ids__unstorable_id".
        return juce::String (testInfo.param.name).replaceCharacters (" -,", "___").toStdString();
    });

// Writes three fully filled tweets and reads them back through the streaming reader alone, which
// must accept them.
TEST (TweetLogReader, ReadsEveryFieldOfAWrittenLogBack)
{
    std::vector<twitter::Tweet> tweets;

    for (int serial = 1; serial <= 3; ++serial)
    {
        // Holds a tab, a wide character, an ampersand and markup, each of which has to survive
        // escaping.
        auto tweet = test::makeSharedTweet (serial, juce::String::fromUTF8 ("Tab\there, \xe9\x9f\xb3 & <b>"));
        tweet.setSource ("web");
        // Four user fields with the last one empty, so an empty field must read back as empty.
        tweet.setToUser ({"7", "Bo", "bo", ""});
        tweet.addHashtag ("synth");
        // The ampersand in the query must be escaped on writing and restored on reading.
        tweet.addUrl ("https://example.com/x?a=1&b=2", "https://t.co/x");
        tweets.push_back (tweet);
    }

    const auto bytes = logText (tweets);
    const auto read = TweetLogReader::read (bytes.data(), bytes.size());

    ASSERT_TRUE (read.has_value());
    // Compares every tweet as a whole against the written ones, so losing any field, or any of the
    // three tweets, fails.
    EXPECT_TRUE (*read == tweets) << describe (*read);
}
} // namespace
