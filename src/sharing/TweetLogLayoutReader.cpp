#include "sharing/TweetLogLayoutReader.h"

#include "sharing/TweetLogLayoutCursor.h"

#include <limits>

namespace xTV200_twitter
{
namespace
{
/** One read of a log: the cursor, and what is kept from tweet to tweet. */
class LogLayoutReading final
{
public:
    LogLayoutReading (const char* bytes, size_t size)
        : in (bytes, size)
        , numBytes (size)
    {
    }

    std::optional<std::vector<twitter::Tweet>> readTweets()
    {
        in.skip ("\xef\xbb\xbf");

        if (! in.endsAsWritten() || ! in.skip ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<TweetLog"))
            return std::nullopt;

        std::vector<twitter::Tweet> tweets;
        // A tweet as searches bring them takes some 800 bytes of the log.
        tweets.reserve (numBytes / 800);

        if (in.skip ("/>\r\n"))
            return in.isAtEnd() ? std::make_optional (std::move (tweets)) : std::nullopt;

        if (! in.skip (">"))
            return std::nullopt;

        while (in.skip ("\r\n  <tweet>"))
        {
            twitter::Tweet tweet;

            if (! readTweet (tweet))
                return std::nullopt;

            // A tweet without an id is no tweet, for the streaming parser too.
            if (tweet.getId().isNotEmpty())
                tweets.push_back (std::move (tweet));
        }

        if (! in.skip ("\r\n</TweetLog>\r\n") || ! in.isAtEnd())
            return std::nullopt;

        return tweets;
    }

private:
    /** Each field's texts so far, so that repeated ones are shared. */
    enum Field
    {
        id,
        text,
        source,
        date,
        fromUserFields,
        toUserFields = fromUserFields + 4,
        hashtagItems = toUserFields + 4,
        urlItems,
        shortUrlItems,
        numFields
    };

    template <size_t openingSize, size_t closingSize>
    bool readField (const char (&opening)[openingSize], const char (&closingTag)[closingSize],
                    juce::String& value, int field)
    {
        return in.skip (opening) && in.readTextElement (closingTag, value, repeated[field]);
    }

    template <size_t openingSize, size_t closingSize>
    bool readUser (const char (&opening)[openingSize], const char (&closing)[closingSize], int firstField,
                   twitter::TwitterUser& user)
    {
        juce::String userId, name, screenName, profileImageUrl;

        if (! in.skip (opening) || ! readField ("\r\n      <user_id", "</user_id>", userId, firstField) ||
            ! readField ("\r\n      <name", "</name>", name, firstField + 1) ||
            ! readField ("\r\n      <screen_name", "</screen_name>", screenName, firstField + 2) ||
            ! readField ("\r\n      <profile_image_url", "</profile_image_url>", profileImageUrl,
                         firstField + 3) ||
            ! in.skip (closing))
            return false;

        user = {userId, name, screenName, profileImageUrl};
        return true;
    }

    /** "<name/>" for an empty list, or its items one to a line, each handed
        to takeItem(), which may refuse it. */
    template <size_t openingSize, size_t closingSize, typename TakeItem>
    bool readList (const char (&opening)[openingSize], const char (&closing)[closingSize], int field,
                   TakeItem&& takeItem)
    {
        if (! in.skip (opening))
            return false;

        if (in.skip ("/>"))
            return true;

        if (! in.skip (">"))
            return false;

        juce::String item;

        while (in.skip ("\r\n      <item"))
            if (! in.readTextElement ("</item>", item, repeated[field]) || ! takeItem (item))
                return false;

        return in.skip (closing);
    }

    bool readTweet (twitter::Tweet& tweet)
    {
        juce::String tweetId, tweetText, tweetSource, tweetDate;
        twitter::TwitterUser fromUser, toUser;

        if (! readField ("\r\n    <id", "</id>", tweetId, id) ||
            ! readField ("\r\n    <text", "</text>", tweetText, text) ||
            ! readField ("\r\n    <source", "</source>", tweetSource, source) ||
            ! readField ("\r\n    <date", "</date>", tweetDate, date) ||
            ! readUser ("\r\n    <from_user>", "\r\n    </from_user>", fromUserFields, fromUser) ||
            ! readUser ("\r\n    <to_user>", "\r\n    </to_user>", toUserFields, toUser))
            return false;

        tweet.setId (tweetId);
        tweet.setText (tweetText);
        tweet.setSource (tweetSource);
        tweet.setDate (tweetDate);
        tweet.setFromUser (fromUser);
        tweet.setToUser (toUser);

        urls.clearQuick();
        int numShortUrls = 0;

        const auto addHashtag = [&tweet] (const juce::String& hashtag)
        {
            tweet.addHashtag (hashtag);
            return true;
        };

        const auto keepUrl = [this] (const juce::String& url)
        {
            urls.add (url);
            return true;
        };

        // The streaming parser leaves a log whose URLs are out of step to the element tree.
        const auto addUrl = [this, &tweet, &numShortUrls] (const juce::String& shortUrl)
        {
            if (numShortUrls >= urls.size())
                return false;

            tweet.addUrl (urls[numShortUrls++], shortUrl);
            return true;
        };

        return readList ("\r\n    <hashtags", "\r\n    </hashtags>", hashtagItems, addHashtag) &&
               readList ("\r\n    <urls", "\r\n    </urls>", urlItems, keepUrl) &&
               readList ("\r\n    <short_urls", "\r\n    </short_urls>", shortUrlItems, addUrl) &&
               numShortUrls == urls.size() && in.skip ("\r\n  </tweet>");
    }

    TweetLogLayoutCursor in;
    const size_t numBytes;
    TweetLogRepeatedTexts repeated[numFields];
    /** A tweet's URLs until their short forms are read, kept between tweets for its storage. */
    juce::StringArray urls;
};
} // namespace

std::optional<std::vector<twitter::Tweet>> TweetLogLayoutReader::read (const void* bytes, size_t numBytes)
{
    // The streaming parser takes no more than this in one go.
    if (numBytes > static_cast<size_t> (std::numeric_limits<int>::max()))
        return std::nullopt;

    // Its texts of the fields are large enough to belong on the heap.
    return std::make_unique<LogLayoutReading> (static_cast<const char*> (bytes), numBytes)->readTweets();
}
} // namespace xTV200_twitter
