/*
 * Writes the tweet log as XML text straight onto a stream. write() emits the declaration and the
 * TweetLog element, then each tweet through writeTweet, which writes four text fields, two users
 * and three lists through the helpers above it. Every element starts on its own indented line by
 * writeNewLine, and an empty value or list becomes one self-closing element.
 */
#include "sharing/TweetLogWriter.h"

#include "data/xml/XmlDocumentText.h"

namespace xTV200_twitter
{
namespace
{
using xTV200_data::XmlDocumentText;

// Ends only the document's last lines; the lines inside it are started by writeNewLine.
constexpr const char* newLine = "\r\n";

void writeTextElement (juce::OutputStream& out, int indent, const char* name, const juce::String& value)
{
    XmlDocumentText::writeNewLine (out, indent);
    out << '<' << name;

    // An empty value gives a self-closing element, e.g. an empty name gives <name/>.
    if (value.isEmpty())
    {
        out << "/>";
        return;
    }

    out << '>';
    // The value passes through Tweet::toXmlCharacters before it is escaped.
    XmlDocumentText::writeEscaped (out, twitter::Tweet::toXmlCharacters (value));
    out << "</" << name << '>';
}

void writeUser (juce::OutputStream& out, const char* name, const twitter::TwitterUser& user)
{
    XmlDocumentText::writeNewLine (out, 4);
    out << '<' << name << '>';
    writeTextElement (out, 6, "user_id", user.getUserId());
    writeTextElement (out, 6, "name", user.getName());
    writeTextElement (out, 6, "screen_name", user.getScreenName());
    writeTextElement (out, 6, "profile_image_url", user.getProfileImageUrl());
    XmlDocumentText::writeNewLine (out, 4);
    out << "</" << name << '>';
}

void writeList (juce::OutputStream& out, const char* name, const juce::StringArray& items)
{
    XmlDocumentText::writeNewLine (out, 4);
    out << '<' << name;

    // An empty list gives one self-closing element with no item children.
    if (items.isEmpty())
    {
        out << "/>";
        return;
    }

    out << '>';

    for (const auto& item : items)
        writeTextElement (out, 6, "item", item);

    XmlDocumentText::writeNewLine (out, 4);
    out << "</" << name << '>';
}

void writeTweet (juce::OutputStream& out, const twitter::Tweet& tweet)
{
    XmlDocumentText::writeNewLine (out, 2);
    out << "<tweet>";
    // TweetLogReader reads a file in exactly this layout straight from its bytes, so changing the
    // order of fields, the names or the indentation changes which files take that path.
    writeTextElement (out, 4, "id", tweet.getId());
    writeTextElement (out, 4, "text", tweet.getText());
    writeTextElement (out, 4, "source", tweet.getSource());
    writeTextElement (out, 4, "date", tweet.getDate());
    writeUser (out, "from_user", tweet.getFromUser());
    writeUser (out, "to_user", tweet.getToUser());
    writeList (out, "hashtags", tweet.getHashtags());
    writeList (out, "urls", tweet.getUrls());
    writeList (out, "short_urls", tweet.getShortUrls());
    XmlDocumentText::writeNewLine (out, 2);
    out << "</tweet>";
}
} // namespace

void TweetLogWriter::write (const std::vector<twitter::Tweet>& tweets, juce::OutputStream& out)
{
    XmlDocumentText::writeDeclaration (out);
    out << "<TweetLog";

    // With no tweets the document element closes itself and no tweet lines follow.
    if (tweets.empty())
    {
        out << "/>" << newLine;
        return;
    }

    out << '>';

    for (const auto& tweet : tweets)
        writeTweet (out, tweet);

    out << newLine << "</TweetLog>" << newLine;
}
} // namespace xTV200_twitter
