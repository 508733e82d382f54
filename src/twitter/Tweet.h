#pragma once

#include "twitter/TwitterUser.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <utility>

namespace twitter
{
/** One tweet as the librarian keeps it: read from a reply of the service,
    stored in the tweet log as XML and shown beside a program.

    The URLs and short URLs are kept in step: the short URL at position i is
    the one the service shows for the URL at position i. Tweets order by
    their ids as text, which with the service's ids (decimal digits of equal
    length) is their time order.
*/
class Tweet
{
public:
    Tweet() = default;
    virtual ~Tweet() = default;

    Tweet (const Tweet&) = default;
    Tweet& operator= (const Tweet&) = default;
    Tweet (Tweet&&) noexcept = default;
    Tweet& operator= (Tweet&&) noexcept = default;

    const juce::String& getText() const noexcept { return text; }
    const juce::String& getId() const noexcept { return id; }
    const juce::String& getSource() const noexcept { return source; }
    /** The creation date exactly as the service wrote it; see parseCreatedAt(). */
    const juce::String& getDate() const noexcept { return date; }
    const TwitterUser& getFromUser() const noexcept { return fromUser; }
    const TwitterUser& getToUser() const noexcept { return toUser; }
    /** Valid until the tweet's hashtags change (they may be a list that tweets share). */
    const juce::StringArray& getHashtags() const noexcept
    {
        return sharedHashtags != nullptr ? *sharedHashtags : hashtags;
    }
    const juce::StringArray& getUrls() const noexcept { return urls; }
    const juce::StringArray& getShortUrls() const noexcept { return shortUrls; }

    // Taken by value, so that a reader can move what it has read in.
    void setText (juce::String newText) { text = std::move (newText); }
    void setId (juce::String newId) { id = std::move (newId); }
    void setSource (juce::String newSource) { source = std::move (newSource); }
    void setDate (juce::String newDate) { date = std::move (newDate); }
    void setFromUser (TwitterUser user) { fromUser = std::move (user); }
    void setToUser (TwitterUser user) { toUser = std::move (user); }
    void addHashtag (juce::String hashtag)
    {
        if (sharedHashtags != nullptr)
            unshareHashtags();

        hashtags.add (std::move (hashtag));
    }
    /** Appends a URL and its short form at the same position. */
    void addUrl (juce::String url, juce::String shortUrl);

    /** Empties every field. */
    void clear();

    /** The element "tweet" with every field, empty or not (see fromXml()).

        XML 1.0 cannot carry the control characters other than tab, line feed
        and carriage return: each of them is written as U+FFFD, so that any XML
        reader accepts the log. XML readers turn a carriage return in text into
        a line feed, so a CR LF or a lone CR is written as one line feed.
        Everything else is written and read back as it is.
    */
    std::unique_ptr<juce::XmlElement> toXml() const;

    /** A text as an XML reader will read it back, as toXml() keeps it: every
        character XML 1.0 cannot carry replaced by U+FFFD, and each CR LF or
        lone CR written as the line feed a reader would make of it anyway. */
    static juce::String toXmlCharacters (const juce::String& text);

    /** Reads a tweet written by toXml(). Returns false, leaving the tweet
        empty, when the element is not "tweet" or its "id" is empty; a missing
        user, list or text reads as empty.
    */
    bool fromXml (const juce::XmlElement& element);

    bool operator== (const Tweet& other) const noexcept;
    bool operator!= (const Tweet& other) const noexcept { return ! operator== (other); }

    /** Compares the ids as text, ordinal and case-sensitive. */
    bool operator<(const Tweet& other) const noexcept { return id.compare (other.id) < 0; }

private:
    // The page readers read each field straight into its place, without a
    // string moved through a setter for each.
    friend class TwitterV2SearchPageReader;
    friend class TwitterSearchPageReader;
    friend class TweetEntitiesReader;

    void unshareHashtags();

    juce::String text, id, source, date;
    TwitterUser fromUser, toUser;
    juce::StringArray hashtags, urls, shortUrls;

    // The hashtags, when a page reader made one list of them for all the
    // tweets of a page that name the same (hashtags is then empty): a page
    // names a few, in tweet after tweet. Never changed once shared.
    std::shared_ptr<const juce::StringArray> sharedHashtags;
};
} // namespace twitter
