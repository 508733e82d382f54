// The tweet record: its order, its copies and its XML form, which the tweet
// log stores and must read back whatever a tweet's text holds.

#include "twitter/Tweet.h"
#include "base/BoundedXmlReader.h"
#include "data/xml/XmlDocumentText.h"

#include <gtest/gtest.h>

namespace
{
using twitter::Tweet;
using twitter::TwitterUser;

/** Text as the tasks make it from a reply: each byte one character. */
juce::String bytesAsCharacters (const char* bytes)
{
    juce::String text;

    for (auto* p = reinterpret_cast<const unsigned char*> (bytes); *p != 0; ++p)
        text += juce::String::charToString (static_cast<juce::juce_wchar> (*p));

    return text;
}

Tweet makeTweet (const juce::String& text)
{
    Tweet tweet;
    tweet.setId ("1602321234567890123");
    tweet.setText (text);
    tweet.setSource ("<a href=\"https://example.com\" rel=\"nofollow\">Librarian</a>");
    tweet.setDate ("Wed Aug 27 13:08:45 +0000 2008");
    tweet.setFromUser ({"12345", "Ann <Synth> & Co", "ann_synth", "https://img.example.com/a.png"});
    tweet.setToUser ({"678", "Bo", "bo", ""});
    tweet.addHashtag ("TolmVeskLibrarian");
    tweet.addHashtag (juce::String::fromUTF8 ("\xe9\x9f\xb3"));
    tweet.addUrl ("https://example.com/a?b=1&c=2", "https://t.co/aaa");
    tweet.addUrl ("https://example.com/second", "https://t.co/bbb");
    return tweet;
}

/** Written as the librarian writes its files, read as it reads them. */
Tweet throughXml (const Tweet& tweet, juce::String* documentText = nullptr)
{
    const auto text = xTV200_data::XmlDocumentText::write (*tweet.toXml());

    if (documentText != nullptr)
        *documentText = text;

    const auto element = BoundedXmlReader::parse (text);
    Tweet read;

    if (element == nullptr || ! read.fromXml (*element))
        ADD_FAILURE() << "not read back: " << text;

    return read;
}

TEST (Tweet, OrdersByIdAsTextAndCopiesEveryField)
{
    Tweet older, newer;
    older.setId ("1602321234567890123");
    newer.setId ("1602321234567890124");
    EXPECT_TRUE (older < newer);
    EXPECT_FALSE (newer < older);
    EXPECT_FALSE (older < older);

    // Ordinal, case-sensitive text: "9" sorts after "10".
    Tweet nine, ten;
    nine.setId ("9");
    ten.setId ("10");
    EXPECT_TRUE (ten < nine);

    const auto original = makeTweet ("copy me");
    const Tweet copy (original);
    EXPECT_EQ (copy, original);
    EXPECT_EQ (copy.getShortUrls()[1], "https://t.co/bbb");
}

TEST (Tweet, XmlFormHasEveryElementInOrderEvenWhenEmpty)
{
    Tweet tweet;
    tweet.setId ("7");
    tweet.addUrl ("https://example.com", "https://t.co/x");
    const auto xml = tweet.toXml();

    ASSERT_EQ (xml->getTagName(), "tweet");
    juce::StringArray names;

    for (auto* child : xml->getChildIterator())
        names.add (child->getTagName());

    EXPECT_EQ (names.joinIntoString (","), "id,text,source,date,from_user,to_user,hashtags,urls,short_urls");

    for (const auto* userName : {"from_user", "to_user"})
    {
        juce::StringArray fields;

        for (auto* child : xml->getChildByName (userName)->getChildIterator())
            fields.add (child->getTagName());

        EXPECT_EQ (fields.joinIntoString (","), "user_id,name,screen_name,profile_image_url");
    }

    EXPECT_EQ (xml->getChildByName ("urls")->getChildByName ("item")->getAllSubText(), "https://example.com");
    EXPECT_EQ (xml->getChildByName ("short_urls")->getChildByName ("item")->getAllSubText(),
               "https://t.co/x");
    EXPECT_EQ (xml->getChildByName ("hashtags")->getNumChildElements(), 0);
}

struct TextCase
{
    const char* name;
    juce::String text;
};

class TweetTextThroughXml : public ::testing::TestWithParam<TextCase>
{
};

TEST_P (TweetTextThroughXml, ReadsBackUnchanged)
{
    const auto tweet = makeTweet (GetParam().text);
    const auto read = throughXml (tweet);
    EXPECT_EQ (read.getText(), tweet.getText());
    EXPECT_EQ (read, tweet);
}

INSTANTIATE_TEST_SUITE_P (
    Texts, TweetTextThroughXml,
    ::testing::Values (TextCase{"Plain", "Glass Pad [FAC 012] #TolmVeskLibrarian"},
                       TextCase{"Markup", "<b>&amp; \"quoted\" 'single' > < &"},
                       TextCase{"Japanese",
                                juce::String::fromUTF8 ("\xe9\x9f\xb3\xe8\x89\xb2\xe3\x81\xa7\xe3\x81\x99")},
                       TextCase{"Emoji", juce::String::fromUTF8 ("keys \xf0\x9f\x8e\xb9")},
                       TextCase{"RawUtf8BytesAsCharacters", bytesAsCharacters ("\xe9\x9f\xb3 \xff\xfe\x80")},
                       TextCase{"LineFeed", "one\ntwo\n"}, TextCase{"Tab", "a\tb"},
                       TextCase{"OuterSpaces", "  spaced out  "}),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (Tweet, CharactersXmlCannotCarryBecomeReplacementCharacters)
{
    juce::String text ("start ");
    juce::String expected ("start ");

    for (juce::juce_wchar c = 1; c < 0x20; ++c)
    {
        text += juce::String::charToString (c);
        const bool carried = c == '\t' || c == '\n' || c == '\r';
        expected += juce::String::charToString (c == '\r' ? '\n' : carried ? c : 0xfffd);
    }

    text += "|cr lf\r\n|cr\r|";
    expected += "|cr lf\n|cr\n|";

    text += bytesAsCharacters (" \x80\xc3\x28 end");
    expected += bytesAsCharacters (" \x80\xc3\x28 end");

    auto tweet = makeTweet (text);
    tweet.setFromUser ({"1", juce::String ("bell") + juce::String::charToString (7), "b", ""});
    tweet.addHashtag (juce::String::charToString (0x1b) + "esc");

    juce::String document;
    const auto read = throughXml (tweet, &document);

    EXPECT_EQ (read.getText(), expected);
    EXPECT_EQ (read.getFromUser().getName(), "bell" + juce::String::charToString (0xfffd));
    EXPECT_EQ (read.getHashtags()[2], juce::String::charToString (0xfffd) + "esc");

    // No character reference XML 1.0 forbids: any XML reader takes the log.
    for (int c = 1; c < 0x20; ++c)
    {
        if (c != '\t' && c != '\n' && c != '\r')
        {
            EXPECT_FALSE (document.contains ("&#" + juce::String (c) + ";")) << c;
        }
    }
}

TEST (Tweet, FromXmlRefusesAnotherElementAndAnEmptyId)
{
    auto tweet = makeTweet ("kept?");

    juce::XmlElement other ("status");
    other.createNewChildElement ("id")->addTextElement ("5");
    EXPECT_FALSE (tweet.fromXml (other));
    EXPECT_EQ (tweet, makeTweet ("kept?")); // untouched when the element is not a tweet

    auto emptyId = makeTweet ("x").toXml();
    emptyId->getChildByName ("id")->deleteAllChildElements();
    EXPECT_FALSE (tweet.fromXml (*emptyId));
    EXPECT_EQ (tweet, Tweet());
}

TEST (Tweet, FromXmlReadsMissingPartsAsEmpty)
{
    juce::XmlElement element ("tweet");
    element.createNewChildElement ("id")->addTextElement ("42");
    element.createNewChildElement ("text")->addTextElement ("only text");
    auto* urls = element.createNewChildElement ("urls");
    urls->createNewChildElement ("item")->addTextElement ("https://a.example");
    urls->createNewChildElement ("other")->addTextElement ("ignored");
    urls->createNewChildElement ("item")->addTextElement ("https://b.example");

    Tweet tweet = makeTweet ("overwritten");
    ASSERT_TRUE (tweet.fromXml (element));
    EXPECT_EQ (tweet.getId(), "42");
    EXPECT_EQ (tweet.getText(), "only text");
    EXPECT_TRUE (tweet.getSource().isEmpty());
    EXPECT_TRUE (tweet.getFromUser().isEmpty());
    EXPECT_TRUE (tweet.getToUser().isEmpty());
    EXPECT_TRUE (tweet.getHashtags().isEmpty());
    EXPECT_EQ (tweet.getUrls(), juce::StringArray ("https://a.example", "https://b.example"));
    EXPECT_TRUE (tweet.getShortUrls().isEmpty());
}
} // namespace
