// The tweet log's direct writer: the same bytes as the element tree written
// by the framework, so that files read the same by every reader as before.

#include "sharing/TweetLogWriter.h"
#include "sharing/TweetStocker.h"
#include "data/xml/XmlDocumentText.h"
#include "sharing/SharingFixtures.h"

#include <gtest/gtest.h>

namespace
{
using xTV200_twitter::TweetLogWriter;
using xTV200_twitter::TweetStocker;

struct WrittenLogCase
{
    const char* name;
    /** Made when the test runs: the framework's strings need its statics. */
    std::vector<twitter::Tweet> (*makeTweets)();
};

twitter::Tweet tweetWithText (const juce::String& text)
{
    auto tweet = test::makeSharedTweet (1, text);
    tweet.setSource (text);
    tweet.setToUser ({text, "", text, ""});
    tweet.addHashtag (text);
    tweet.addUrl (text, "https://t.co/" + text);
    return tweet;
}

class WrittenTweetLog : public ::testing::TestWithParam<WrittenLogCase>
{
};

TEST_P (WrittenTweetLog, IsTheElementTreeByteForByte)
{
    const auto tweets = GetParam().makeTweets();

    juce::MemoryOutputStream direct;
    TweetLogWriter::write (tweets, direct);
    const auto byTree = xTV200_data::XmlDocumentText::write (*TweetStocker::createLogElement (tweets));

    EXPECT_EQ (direct.toString(), byTree);
    EXPECT_TRUE (TweetStocker::readBytes (direct.getData(), direct.getDataSize()) ==
                 TweetStocker::parseLog (byTree));
}

INSTANTIATE_TEST_SUITE_P (
    Logs, WrittenTweetLog,
    ::testing::Values (
        WrittenLogCase{"empty", [] { return std::vector<twitter::Tweet>(); }},
        WrittenLogCase{"plain", [] { return test::makeFactoryPage (1, 3); }},
        WrittenLogCase{"empty fields and lists", [] { return std::vector<twitter::Tweet> {twitter::Tweet()}; }},
        WrittenLogCase{"markup and quotes",
                       [] { return std::vector<twitter::Tweet> {tweetWithText ("a & b <c> \"d\" 'e' \\f {g}|~%")}; }},
        WrittenLogCase{"line ends and tabs",
                       [] { return std::vector<twitter::Tweet> {tweetWithText ("a\r\nb\rc\nd\te\r")}; }},
        WrittenLogCase{"control characters",
                       [] { return std::vector<twitter::Tweet> {tweetWithText ("a\x01" "b\x1f" "c\x7f")}; }},
        WrittenLogCase{"beyond ASCII",
                       []
                       {
                           return std::vector<twitter::Tweet> {tweetWithText (juce::String::fromUTF8 (
                               "\xe9\x9f\xb3 caf\xc3\xa9 \xf0\x9f\x8e\xb9 \xef\xbf\xbe"))};
                       }},
        // Their low bytes are NUL, a space and punctuation the writer keeps as
        // they are: U+4E00, U+4E2D, U+305B, U+0120, U+2020 and U+FF1F.
        WrittenLogCase{"beyond ASCII with low bytes of ASCII",
                       []
                       {
                           return std::vector<twitter::Tweet> {tweetWithText (juce::String::fromUTF8 (
                               "\xe4\xb8\x80\xe4\xb8\xad\xe3\x81\x9b\xc4\xa0\xe2\x80\xa0\xef\xbc\x9f"))};
                       }}),
    [] (const auto& testInfo) { return juce::String (testInfo.param.name).replaceCharacter (' ', '_').toStdString(); });
} // namespace
