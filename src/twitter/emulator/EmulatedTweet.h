#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace twitter
{
/** One tweet the emulated service holds. */
struct EmulatedTweet final
{
    /** Made from the creation time as the service makes them, so that newer
        tweets have higher ids; all have 19 digits. */
    std::uint64_t id = 0;
    std::string userId;

    /** As the service shows it: each URL replaced by its short form. */
    std::string text;
    std::time_t createdAt = 0;

    /** The hashtags of the text, without "#", in order. */
    std::vector<std::string> hashtags;

    /** Each short URL of the text with the URL it stands for, in order. */
    std::vector<std::pair<std::string, std::string>> urls;

    /** The retweeted tweet's id, or 0 for a tweet of its own. */
    std::uint64_t retweetOf = 0;

    std::string getIdText() const { return std::to_string (id); }
};
} // namespace twitter
