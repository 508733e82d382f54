#include "twitter/TwitterV2SearchPageReader.h"

#include "twitter/TweetEntitiesReader.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace twitter
{
bool TwitterV2SearchPageReader::read (const char* text, size_t numBytes)
{
    tweets.clear();
    authorIds.clear();
    users.clear();

    StrictJsonReader json (text, numBytes);
    unsigned seen = 0;

    // "errors" and a problem document's members are left to the full judgement.
    const auto read = json.readObject ({"data", "includes", "errors", "title", "detail", "type", "status"}, seen,
                                       [this, &json] (size_t member)
                                       {
                                           if (member == 0)
                                               return json.readArray ([this, &json] { return readTweet (json); });

                                           return member == 1 && readIncludes (json);
                                       });

    if (! read || ! json.isAtEnd())
    {
        tweets.clear();
        return false;
    }

    attachAuthors();
    return true;
}

bool TwitterV2SearchPageReader::readTweet (StrictJsonReader& json)
{
    Tweet tweet;
    std::array<juce::String, 5> texts; // id, text, source, created_at, author_id
    unsigned seen = 0;

    const auto read = json.readObject ({"id", "text", "source", "created_at", "author_id", "entities"}, seen,
                                       [&] (size_t member)
                                       {
                                           return member < texts.size()
                                                      ? json.readString (texts[member])
                                                      : TweetEntitiesReader::read (json, tweet, "tag", false);
                                       });

    if (! read || (seen & 1u) == 0)
        return false;

    tweet.setId (texts[0]);
    tweet.setText (texts[1]);
    tweet.setSource (texts[2]);
    tweet.setDate (texts[3]);
    tweets.push_back (std::move (tweet));
    authorIds.push_back (texts[4]);
    return true;
}

bool TwitterV2SearchPageReader::readIncludes (StrictJsonReader& json)
{
    // Includes of another shape name no users, as in the full analysis.
    if (json.peek() != StrictJsonReader::Kind::object)
        return json.skipValue();

    unsigned seen = 0;
    return json.readObject ({"users"}, seen,
                            [this, &json] (size_t)
                            {
                                if (json.peek() != StrictJsonReader::Kind::array)
                                    return json.skipValue();

                                return json.readArray (
                                    [this, &json]
                                    {
                                        return json.peek() == StrictJsonReader::Kind::object ? readUser (json)
                                                                                              : json.skipValue();
                                    });
                            });
}

bool TwitterV2SearchPageReader::readUser (StrictJsonReader& json)
{
    std::array<juce::String, 4> texts; // id, name, username, profile_image_url
    unsigned seen = 0;

    if (! json.readObject ({"id", "name", "username", "profile_image_url"}, seen,
                           [&json, &texts] (size_t member) { return json.readString (texts[member]); }))
        return false;

    users.emplace_back (texts[0], texts[1], texts[2], texts[3]);
    return true;
}

void TwitterV2SearchPageReader::attachAuthors()
{
    // The first user with an id stands for it, as in the full analysis.
    std::unordered_map<std::string_view, const TwitterUser*> usersById;

    for (const auto& user : users)
        if (user.getUserId().isNotEmpty())
            usersById.emplace (user.getUserId().toRawUTF8(), &user);

    for (size_t i = 0; i < tweets.size(); ++i)
    {
        const auto found = usersById.find (authorIds[i].toRawUTF8());
        tweets[i].setFromUser (found != usersById.end() ? *found->second : TwitterUser (authorIds[i], {}, {}, {}));
    }
}
} // namespace twitter
