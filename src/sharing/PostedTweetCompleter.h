#pragma once

#include "twitter/Tweet.h"

namespace xTV200_twitter
{
/** Fills in what the service's reply to a post left out, so that the posted
    tweet is logged and listed like one a search found.

    Today's service answers a post with the new tweet's id and text only: no
    hashtags, no author and no date. The librarian's hashtag is what relates
    a tweet to its program, so a post without it would be logged but listed
    nowhere. Fields the reply did carry are kept as they are.
*/
class PostedTweetCompleter final
{
public:
    /** The account that posted, as the authorization stored it. */
    PostedTweetCompleter (const juce::String& userId, const juce::String& screenName);

    /** The tweet with the hashtags of its text, the account as its author and
        postedAt (UTC) as its date, wherever the reply gave none. */
    twitter::Tweet complete (const twitter::Tweet& posted, juce::Time postedAt) const;

    /** The words after each "#" of the text, up to the next character that
        cannot be part of a hashtag: any but a letter, digit, combining mark
        or underscore (full-width too), and the few word-joining marks the
        service's own hashtags run on through. */
    static juce::StringArray findHashtags (const juce::String& text);

    /** The ISO 8601 form in UTC, e.g. "2026-12-13T10:45:00.000Z". */
    static juce::String formatDate (juce::Time time);

private:
    juce::String userId, screenName;
};
} // namespace xTV200_twitter
