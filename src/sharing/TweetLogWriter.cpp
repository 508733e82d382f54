#include "sharing/TweetLogWriter.h"

#include <cstring>

namespace xTV200_twitter
{
namespace
{
constexpr const char* newLine = "\r\n";

/** The characters the tree writer writes as they are; all others become references. */
bool isWrittenAsIs (juce::juce_wchar c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c != 0 && std::strchr (" .,;:-()_+=?!$#@[]/|*%~{}'\\", static_cast<int> (c)) != nullptr);
}

/** Characters element text carries as they are, as Tweet::toXml() keeps them. */
bool isCarried (juce::juce_wchar c) noexcept
{
    return c == '\t' || c == '\n' || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd) ||
           (c >= 0x10000 && c <= 0x10ffff);
}

/** The text as Tweet::toXml() keeps it (CR LF and lone CR as a line feed,
    what XML cannot carry as U+FFFD), escaped as the tree writer escapes it. */
void writeText (juce::OutputStream& out, const juce::String& text)
{
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        auto c = p.getAndAdvance();

        if (c == '\r')
        {
            if (*p == '\n')
                p.getAndAdvance();

            c = '\n';
        }
        else if (! isCarried (c))
        {
            c = 0xfffd;
        }

        if (isWrittenAsIs (c) || c == '\n')
            out.writeByte (static_cast<char> (c));
        else if (c == '&')
            out << "&amp;";
        else if (c == '"')
            out << "&quot;";
        else if (c == '>')
            out << "&gt;";
        else if (c == '<')
            out << "&lt;";
        else
            out << "&#" << static_cast<int> (c) << ';';
    }
}

void writeIndent (juce::OutputStream& out, int indent)
{
    out << newLine;
    out.writeRepeatedByte (' ', static_cast<size_t> (indent));
}

void writeTextElement (juce::OutputStream& out, int indent, const char* name, const juce::String& value)
{
    writeIndent (out, indent);
    out << '<' << name;

    if (value.isEmpty())
    {
        out << "/>";
        return;
    }

    out << '>';
    writeText (out, value);
    out << "</" << name << '>';
}

void writeUser (juce::OutputStream& out, const char* name, const twitter::TwitterUser& user)
{
    writeIndent (out, 4);
    out << '<' << name << '>';
    writeTextElement (out, 6, "user_id", user.getUserId());
    writeTextElement (out, 6, "name", user.getName());
    writeTextElement (out, 6, "screen_name", user.getScreenName());
    writeTextElement (out, 6, "profile_image_url", user.getProfileImageUrl());
    writeIndent (out, 4);
    out << "</" << name << '>';
}

void writeList (juce::OutputStream& out, const char* name, const juce::StringArray& items)
{
    writeIndent (out, 4);
    out << '<' << name;

    if (items.isEmpty())
    {
        out << "/>";
        return;
    }

    out << '>';

    for (const auto& item : items)
        writeTextElement (out, 6, "item", item);

    writeIndent (out, 4);
    out << "</" << name << '>';
}

void writeTweet (juce::OutputStream& out, const twitter::Tweet& tweet)
{
    writeIndent (out, 2);
    out << "<tweet>";
    writeTextElement (out, 4, "id", tweet.getId());
    writeTextElement (out, 4, "text", tweet.getText());
    writeTextElement (out, 4, "source", tweet.getSource());
    writeTextElement (out, 4, "date", tweet.getDate());
    writeUser (out, "from_user", tweet.getFromUser());
    writeUser (out, "to_user", tweet.getToUser());
    writeList (out, "hashtags", tweet.getHashtags());
    writeList (out, "urls", tweet.getUrls());
    writeList (out, "short_urls", tweet.getShortUrls());
    writeIndent (out, 2);
    out << "</tweet>";
}
} // namespace

void TweetLogWriter::write (const std::vector<twitter::Tweet>& tweets, juce::OutputStream& out)
{
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << newLine << newLine << "<TweetLog";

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
