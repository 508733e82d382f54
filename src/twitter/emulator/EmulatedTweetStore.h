#pragma once

#include "twitter/emulator/EmulatedTweet.h"

#include <mutex>

namespace twitter
{
/** The tweets of the emulated service: the starting ones and those posted,
    retweeted or deleted through the API since. Any thread; each call is
    done under one lock.

    Search matching is kept simple: a tweet matches when its text holds every
    whitespace-separated word of the query (hashtags included, "#" and all),
    compared without regard to ASCII case. No operators are understood.
*/
class EmulatedTweetStore final
{
public:
    enum class Outcome
    {
        done,
        duplicate,       ///< the user already has a tweet with that text
        tooLong,         ///< more than 280 characters, URLs counted as their short form
        notFound,        ///< no tweet with that id
        notOwn,          ///< deleting another user's tweet
        alreadyRetweeted ///< the user retweeted it before
    };

    struct Page final
    {
        std::vector<EmulatedTweet> tweets; ///< newest first
        bool hasOlder = false;             ///< more matching tweets below the oldest one
    };

    /** Starts with StartingTweets' tweets, dated before now. */
    explicit EmulatedTweetStore (std::time_t now);

    /** At most count matching tweets whose id is maxId or lower (0: no bound), newest first. */
    Page search (const std::string& query, std::uint64_t maxId, size_t count) const;

    Outcome post (const std::string& userId, const std::string& text, EmulatedTweet& made);
    Outcome retweet (const std::string& userId, std::uint64_t id, EmulatedTweet& made);
    Outcome destroy (const std::string& userId, std::uint64_t id, EmulatedTweet& removed);

    /** The tweet with that id; false when there is none. */
    bool find (std::uint64_t id, EmulatedTweet& found) const;

    size_t size() const;

    /** A decimal tweet id; 0 when the text is not one. */
    static std::uint64_t parseId (const std::string& text);

    /** The id the service gives a tweet made at that time (ms since 1970). */
    static std::uint64_t makeId (std::int64_t milliseconds, unsigned sequence);

private:
    EmulatedTweet& add (EmulatedTweet tweet);
    std::uint64_t nextId();

    mutable std::mutex lock;
    std::vector<EmulatedTweet> tweets; ///< oldest first, so by rising id
    unsigned shortUrlCount = 0;
};
} // namespace twitter
