#pragma once

#include "twitter/Tweet.h"

#include <juce_core/juce_core.h>

namespace twitter
{
/** Reads one tweet object of the service's API 2 into the same record an
    API 1.1 tweet gives.

    The object must have "id". Its author is looked up by "author_id" among
    the users the reply includes ("includes", then "users"); an author the
    reply does not include (a suspended account, say) leaves only the user id
    filled. API 2 leaves out "entities", "hashtags" and "urls" when a tweet has
    none, so absent ones give empty lists; present ones must be an object and
    arrays of objects, or the analysis fails and the tweet stays empty.
    Hashtags come from "tag"; URLs from "expanded_url" and "url" in step.
*/
class TweetV2JsonAnalyzer
{
public:
    /** users: the reply's "includes" "users" array (anything else: none). */
    TweetV2JsonAnalyzer (const juce::var& tweetObject, const juce::var& users);
    virtual ~TweetV2JsonAnalyzer() = default;

    /** Reads the tweet of a reply that carries one in "data" (a posted tweet). */
    static TweetV2JsonAnalyzer forReply (const juce::var& reply);

    bool isSuccess() const noexcept { return success; }
    const Tweet& getTweet() const noexcept { return tweet; }

    /** The user object whose "id" is userId, or a void var. */
    static juce::var findUser (const juce::var& users, const juce::String& userId);

private:
    bool analyze (const juce::var& tweetObject, const juce::var& users);
    bool readEntities (const juce::var& entities);

    bool success = false;
    Tweet tweet;
};
} // namespace twitter
