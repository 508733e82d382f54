#include "twitter/TwitterSearchPageReader.h"

#include "twitter/TweetEntitiesReader.h"

#include <algorithm>
#include <array>

namespace twitter
{
bool TwitterSearchPageReader::read (const char* text, size_t numBytes)
{
    tweets.clear();

    // A tweet takes a few thousand bytes of the reply; a full page holds a hundred.
    tweets.reserve (std::min (numBytes / 1024, fullPage));

    StrictJsonReader json (text, numBytes);
    TweetEntitiesReader entities ("text", true);
    unsigned seen = 0;

    // A reply with "errors" is left to the full judgement.
    const auto read = json.readObject ({"statuses", "errors"}, seen,
                                       [this, &json, &entities] (size_t member) {
                                           return member == 0 &&
                                                  json.readArray ([&] { return readTweet (json, entities); });
                                       });

    if (! read || seen != 1u || ! json.isAtEnd())
    {
        tweets.clear();
        return false;
    }

    return true;
}

bool TwitterSearchPageReader::readTweet (StrictJsonReader& json, TweetEntitiesReader& entities)
{
    Tweet tweet;
    std::array<juce::String, 4> texts; // created_at, id_str, text, source
    unsigned seen = 0;

    // In the order the service writes them.
    const auto read =
        json.readObject ({"created_at", "id_str", "text", "entities", "source", "user"}, seen,
                         [&] (size_t member)
                         {
                             if (member < 3)
                                 return json.readString (texts[member]);

                             if (member == 4)
                                 return json.readString (texts[3]);

                             return member == 5 ? readUser (json, tweet) : entities.read (json, tweet);
                         });

    constexpr unsigned required = (1u << 1) | (1u << 3) | (1u << 5);

    if (! read || (seen & required) != required)
        return false;

    tweet.setDate (std::move (texts[0]));
    tweet.setId (std::move (texts[1]));
    tweet.setText (std::move (texts[2]));
    tweet.setSource (std::move (texts[3]));
    tweets.push_back (std::move (tweet));
    return true;
}

bool TwitterSearchPageReader::readUser (StrictJsonReader& json, Tweet& tweet)
{
    std::array<juce::String, 4> texts; // id_str, name, screen_name, profile_image_url
    unsigned seen = 0;

    if (! json.readObject ({"id_str", "name", "screen_name", "profile_image_url"}, seen,
                           [&json, &texts] (size_t member) { return json.readString (texts[member]); }))
        return false;

    tweet.setFromUser (
        {std::move (texts[0]), std::move (texts[1]), std::move (texts[2]), std::move (texts[3])});
    return true;
}
} // namespace twitter
