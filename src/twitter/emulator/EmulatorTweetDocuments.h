#pragma once

#include "twitter/emulator/EmulatedTweetStore.h"

#include <juce_core/juce_core.h>

#include <set>

namespace twitter
{
/** The tweet documents of the emulated service's replies, in each dialect. */
class EmulatorTweetDocuments final
{
public:
    /** A v1.1 tweet object; retweeted: the original of a retweet (nullptr otherwise). */
    static juce::var makeV1Tweet (const EmulatedTweet& tweet, const EmulatedTweet* retweeted,
                                  const std::string& baseUrl);

    /** {"statuses":[…],"search_metadata":{…}}. */
    static std::string makeV1SearchReply (const EmulatedTweetStore::Page& page, const std::string& query,
                                          size_t count, const std::string& baseUrl);

    /** A v2 tweet object: id and text, and the fields asked for (created_at,
        author_id, entities — left out when the tweet has none). */
    static juce::var makeV2Tweet (const EmulatedTweet& tweet, const std::set<std::string>& fields);

    /** {"data":[…],"includes":{"users":[…]},"meta":{…}}; without "data" and
        "includes" when nothing matched, as the service does. */
    static std::string makeV2SearchReply (const EmulatedTweetStore::Page& page,
                                          const std::set<std::string>& tweetFields,
                                          const std::set<std::string>& userFields, bool expandAuthors,
                                          const std::string& nextToken, const std::string& baseUrl);

    /** {"data": value}. */
    static std::string makeData (const juce::var& value);

    /** "Wed Aug 27 13:08:45 +0000 2008" and "2008-08-27T13:08:45.000Z". */
    static std::string formatV1Date (std::time_t time);
    static std::string formatIsoDate (std::time_t time);
};
} // namespace twitter
