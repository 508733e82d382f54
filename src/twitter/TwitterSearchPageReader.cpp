#include "twitter/TwitterSearchPageReader.h"

#include "twitter/TweetEntitiesReader.h"

#include <algorithm>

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
    // Read in place: a tweet that fails fails the page, whose tweets are then dropped.
    auto& tweet = tweets.emplace_back();
    unsigned seen = 0;

    // In the order the service writes them.
    const auto read = json.readObject ({"created_at", "id_str", "text", "entities", "source", "user"}, seen,
                                       [&] (size_t member)
                                       {
                                           switch (member)
                                           {
                                           case 0:
                                               return json.readString (tweet.date);
                                           case 1:
                                               return json.readString (tweet.id);
                                           case 2:
                                               return json.readString (tweet.text);
                                           case 3:
                                               return entities.read (json, tweet);
                                           case 4:
                                               return json.readString (tweet.source);
                                           default:
                                               return readUser (json, tweet);
                                           }
                                       });

    constexpr unsigned required = (1u << 1) | (1u << 3) | (1u << 5);
    return read && (seen & required) == required;
}

bool TwitterSearchPageReader::readUser (StrictJsonReader& json, Tweet& tweet)
{
    auto& user = tweet.fromUser;
    unsigned seen = 0;

    return json.readObject ({"id_str", "name", "screen_name", "profile_image_url"}, seen,
                            [&json, &user] (size_t member)
                            {
                                switch (member)
                                {
                                case 0:
                                    return json.readString (user.userId);
                                case 1:
                                    return json.readString (user.name);
                                case 2:
                                    return json.readString (user.screenName);
                                default:
                                    return json.readString (user.profileImageUrl);
                                }
                            });
}
} // namespace twitter
