#include "sharing/TweetLogReader.h"

#include "base/BoundedXmlReader.h"
#include "base/StrictUtf8.h"
#include "sharing/TweetLogLayoutReader.h"

#include <expat.h>

#include <cstring>
#include <string>

namespace xTV200_twitter
{
namespace
{
bool isBlank (char c) noexcept { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isAllBlank (const std::string& text) noexcept
{
    for (const auto c : text)
        if (! isBlank (c))
            return false;

    return true;
}

/** Tag names of fields match in any case, as the element tree's look-up by name does. */
bool isNamed (const char* name, const char* expected) noexcept { return strcasecmp (name, expected) == 0; }

/** The fields of one tweet as they are read, each taken from its first element. */
struct TweetFields
{
    enum Field { id, text, source, date, fromUser, toUser, hashtags, urls, shortUrls, numFields };
    enum UserField { userId, name, screenName, profileImageUrl, numUserFields };

    juce::String values[4];
    juce::String users[2][numUserFields];
    juce::StringArray lists[3];
    bool seen[numFields] = {};
    bool userSeen[2][numUserFields] = {};

    /** URLs and short URLs are logged in step; a log where they are not is
        left to the element tree, which reads them as they stand. */
    bool areUrlsInStep() const noexcept { return lists[1].size() == lists[2].size(); }

    twitter::Tweet toTweet() const
    {
        twitter::Tweet tweet;
        tweet.setId (values[id]);
        tweet.setText (values[text]);
        tweet.setSource (values[source]);
        tweet.setDate (values[date]);
        tweet.setFromUser ({users[0][userId], users[0][name], users[0][screenName], users[0][profileImageUrl]});
        tweet.setToUser ({users[1][userId], users[1][name], users[1][screenName], users[1][profileImageUrl]});

        for (const auto& hashtag : lists[0])
            tweet.addHashtag (hashtag);

        for (int i = 0; i < lists[1].size(); ++i)
            tweet.addUrl (lists[1][i], lists[2][i]);

        return tweet;
    }
};

const char* const fieldNames[] = {"id", "text", "source", "date", "from_user",
                                  "to_user", "hashtags", "urls", "short_urls"};
const char* const userFieldNames[] = {"user_id", "name", "screen_name", "profile_image_url"};

/** One parse: expat calls back into it, level by level (document element = 1). */
class LogParser final
{
public:
    LogParser() : parser (XML_ParserCreate ("UTF-8"))
    {
        // The encoding given here wins over the header's, as the bounded reader reads every file as UTF-8.
        if (parser == nullptr)
            return;

        XML_SetUserData (parser, this);
        XML_SetElementHandler (parser, onStart, onEnd);
        XML_SetCharacterDataHandler (parser, onText);
        XML_SetCommentHandler (parser, onComment);
        XML_SetProcessingInstructionHandler (parser, onInstruction);
        XML_SetStartCdataSectionHandler (parser, onCdata);
        XML_SetStartDoctypeDeclHandler (parser, onDoctype);
    }

    ~LogParser()
    {
        if (parser != nullptr)
            XML_ParserFree (parser);
    }

    std::optional<std::vector<twitter::Tweet>> parse (const char* bytes, size_t numBytes)
    {
        if (parser == nullptr)
            return std::nullopt;

        XML_Parse (parser, bytes, static_cast<int> (numBytes), XML_TRUE);

        if (! isPlain || ! isFinished)
            return std::nullopt;

        return std::move (tweets);
    }

private:
    static LogParser& of (void* userData) { return *static_cast<LogParser*> (userData); }

    static void XMLCALL onStart (void* userData, const XML_Char* name, const XML_Char**) { of (userData).start (name); }
    static void XMLCALL onEnd (void* userData, const XML_Char* name) { of (userData).end (name); }

    static void XMLCALL onText (void* userData, const XML_Char* s, int length)
    {
        of (userData).text.append (s, static_cast<size_t> (length));
    }

    static void XMLCALL onComment (void* userData, const XML_Char*) { of (userData).refuseInsideDocument(); }
    static void XMLCALL onInstruction (void* userData, const XML_Char*, const XML_Char*)
    {
        of (userData).refuseInsideDocument();
    }
    static void XMLCALL onCdata (void* userData) { of (userData).refuse(); }
    static void XMLCALL onDoctype (void* userData, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        of (userData).refuse();
    }

    void refuse()
    {
        isPlain = false;
        XML_StopParser (parser, XML_FALSE);
    }

    void refuseInsideDocument()
    {
        if (level > 0)
            refuse();
    }

    void start (const char* name)
    {
        // Text before a child would be mixed content, which the element tree
        // keeps apart; a text field with children would read their text.
        if (! isAllBlank (text) || level >= 4 || (level == 3 && isInTextField))
            return refuse();

        text.clear();
        hasChildren[level] = true;
        hasChildren[++level] = false;

        if (level == 1 && std::strcmp (name, "TweetLog") != 0)
        {
            // Not a log: the tree reader finds no tweets in it either.
            isFinished = true;
            XML_StopParser (parser, XML_FALSE);
        }
        else if (level == 2)
        {
            isInTweet = std::strcmp (name, "tweet") == 0;
            fields = TweetFields();
        }
        else if (level == 3 && isInTweet)
        {
            startField (name);
        }
    }

    void startField (const char* name)
    {
        field = -1;
        isInTextField = false;

        for (int f = TweetFields::id; f <= TweetFields::date; ++f)
            isInTextField = isInTextField || isNamed (name, fieldNames[f]);

        for (int f = TweetFields::fromUser; f < TweetFields::numFields; ++f)
        {
            if (isNamed (name, fieldNames[f]))
            {
                if (! fields.seen[f])
                    field = f;

                fields.seen[f] = true;
                return;
            }
        }
    }

    void end (const char* name)
    {
        if (hasChildren[level] && ! isAllBlank (text))
            return refuse();

        if (! hasChildren[level])
            endLeaf (name);
        else if (level == 2 && isInTweet && fields.values[TweetFields::id].isNotEmpty())
            endTweet();

        text.clear();

        if (--level == 0)
        {
            isFinished = true;
            XML_StopParser (parser, XML_FALSE);
        }
        else if (level == 2)
        {
            field = -1;
            isInTextField = false;
        }
    }

    void endTweet()
    {
        if (! fields.areUrlsInStep())
            return refuse();

        tweets.push_back (fields.toTweet());
    }

    void endLeaf (const char* name)
    {
        if (level == 2 && isInTweet)
            return; // An empty tweet has no id.

        if (level == 3 && isInTweet)
        {
            for (int f = TweetFields::id; f <= TweetFields::date; ++f)
                if (isNamed (name, fieldNames[f]) && ! fields.seen[f])
                {
                    fields.seen[f] = true;
                    fields.values[f] = textValue();
                }
        }
        else if (level == 4 && field >= TweetFields::hashtags)
        {
            if (isNamed (name, "item"))
                fields.lists[field - TweetFields::hashtags].add (textValue());
        }
        else if (level == 4 && field >= TweetFields::fromUser)
        {
            const auto user = field - TweetFields::fromUser;

            for (int u = 0; u < TweetFields::numUserFields; ++u)
                if (isNamed (name, userFieldNames[u]) && ! fields.userSeen[user][u])
                {
                    fields.userSeen[user][u] = true;
                    fields.users[user][u] = textValue();
                }
        }
    }

    /** The text of a leaf; the element tree drops text of whitespace alone. */
    juce::String textValue() const
    {
        auto value = juce::String::fromUTF8 (text.data(), static_cast<int> (text.size()));
        return value.containsNonWhitespaceChars() ? value : juce::String();
    }

    XML_Parser parser;
    std::vector<twitter::Tweet> tweets;
    TweetFields fields;
    std::string text;
    bool hasChildren[5] = {};
    int level = 0;
    int field = -1;
    bool isInTweet = false;
    bool isInTextField = false;
    bool isPlain = true;
    bool isFinished = false;
};
} // namespace

std::optional<std::vector<twitter::Tweet>> TweetLogReader::read (const void* bytes, size_t numBytes)
{
    // The log as it is written needs no parser; all else is parsed as before.
    if (auto laidOut = TweetLogLayoutReader::read (bytes, numBytes))
        return laidOut;

    return readByParser (bytes, numBytes);
}

std::optional<std::vector<twitter::Tweet>> TweetLogReader::readByParser (const void* bytes, size_t numBytes)
{
    const auto* data = static_cast<const char*> (bytes);

    // A UTF-8 byte-order mark is no part of the text, for either reader.
    if (numBytes >= 3 && std::memcmp (data, "\xef\xbb\xbf", 3) == 0)
    {
        data += 3;
        numBytes -= 3;
    }

    if (! StrictUtf8::isValid (data, numBytes))
        return std::nullopt;

    // The subset check first: it refuses what the general reader refuses
    // (a DTD, deep nesting, names of other characters) before anything is parsed.
    if (! BoundedXmlReader::isSupportedDocument (std::string (data, numBytes).c_str()))
        return std::vector<twitter::Tweet>();

    return LogParser().parse (data, numBytes);
}
} // namespace xTV200_twitter
