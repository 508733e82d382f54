#include "twitter/TwitterSearchPageReader.h"

#include "twitter/TweetEntitiesReader.h"

#include <array>

namespace twitter
{
bool TwitterSearchPageReader::read (const char* text, size_t numBytes)
{
    tweets.clear();

    StrictJsonReader json (text, numBytes);
    unsigned seen = 0;

    // A reply with "errors" is left to the full judgement.
    const auto read = json.readObject ({"statuses", "errors"}, seen,
                                       [this, &json] (size_t member)
                                       {
                                           return member == 0 &&
                                                  json.readArray ([this, &json] { return readTweet (json); });
                                       });

    if (! read || seen != 1u || ! json.isAtEnd())
    {
        tweets.clear();
        return false;
    }

    return true;
}

bool TwitterSearchPageReader::readTweet (StrictJsonReader& json)
{
    Tweet tweet;
    std::array<juce::String, 4> texts; // id_str, text, source, created_at
    unsigned seen = 0;

    const auto read = json.readObject ({"id_str", "text", "source", "created_at", "user", "entities"}, seen,
                                       [&] (size_t member)
                                       {
                                           if (member < texts.size())
                                               return json.readString (texts[member]);

                                           return member == 4 ? readUser (json, tweet)
                                                              : TweetEntitiesReader::read (json, tweet, "text", true);
                                       });

    constexpr unsigned required = 1u | (1u << 4) | (1u << 5);

    if (! read || (seen & required) != required)
        return false;

    tweet.setId (texts[0]);
    tweet.setText (texts[1]);
    tweet.setSource (texts[2]);
    tweet.setDate (texts[3]);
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

    tweet.setFromUser ({texts[0], texts[1], texts[2], texts[3]});
    return true;
}
} // namespace twitter
