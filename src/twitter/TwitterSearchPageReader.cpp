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
    std::array<juce::String, 4> texts; // id_str, text, source, created_at
    unsigned seen = 0;

    const auto read =
        json.readObject ({"id_str", "text", "source", "created_at", "user", "entities"}, seen,
                         [&] (size_t member)
                         {
                             if (member < texts.size())
                                 return json.readString (texts[member]);

                             return member == 4 ? readUser (json, tweet) : entities.read (json, tweet);
                         });

    constexpr unsigned required = 1u | (1u << 4) | (1u << 5);

    if (! read || (seen & required) != required)
        return false;

    tweet.setId (std::move (texts[0]));
    tweet.setText (std::move (texts[1]));
    tweet.setSource (std::move (texts[2]));
    tweet.setDate (std::move (texts[3]));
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
