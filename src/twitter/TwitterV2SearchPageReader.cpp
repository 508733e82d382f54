#include "twitter/TwitterV2SearchPageReader.h"

#include "twitter/TweetEntitiesReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace twitter
{
bool TwitterV2SearchPageReader::read (const char* text, size_t numBytes)
{
    tweets.clear();
    authorIds.clear();
    escapedAuthorIds.clear();
    pageText = std::string_view (text, numBytes);
    users.clear();
    users.reserve (fewUsers);

    // A tweet takes a few hundred bytes of the reply; a full page holds a hundred.
    tweets.reserve (std::min (numBytes / 128, fullPage));
    authorIds.reserve (tweets.capacity());

    StrictJsonReader json (text, numBytes);
    TweetEntitiesReader entities ("tag", false);
    unsigned seen = 0;

    // "errors" and a problem document's members are left to the full judgement.
    const auto read =
        json.readObject ({"data", "includes", "errors", "title", "detail", "type", "status"}, seen,
                         [this, &json, &entities] (size_t member)
                         {
                             if (member == 0)
                                 return json.readArray ([&] { return readTweet (json, entities); });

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

bool TwitterV2SearchPageReader::readTweet (StrictJsonReader& json, TweetEntitiesReader& entities)
{
    // Read in place: a tweet that fails fails the page, whose tweets are then dropped.
    auto& tweet = tweets.emplace_back();
    std::string_view authorId;
    unsigned seen = 0;

    // In the order the service writes them; "edit_history_tweet_ids" is only skipped.
    const auto read = json.readObject (
        {"id", "text", "created_at", "author_id", "edit_history_tweet_ids", "entities", "source"}, seen,
        [&] (size_t member)
        {
            switch (member)
            {
            case 0:
                return json.readString (tweet.id);
            case 1:
                return json.readString (tweet.text);
            case 2:
                return json.readString (tweet.date);
            case 3:
                return readAuthorId (json, authorId);
            case 5:
                return entities.read (json, tweet);
            default:
                return json.readString (tweet.source);
            }
        },
        1u << 4);

    if (! read || (seen & 1u) == 0)
        return false;

    authorIds.push_back (authorId);
    return true;
}

bool TwitterV2SearchPageReader::readAuthorId (StrictJsonReader& json, std::string_view& authorId)
{
    // Only looked up among the users: kept as bytes, made into a string only
    // for an author the page does not include. Bytes as they stand in the
    // page are seen there; an escaped id's are kept.
    if (! json.readPlainString (authorId))
        return false;

    const std::less<const char*> before;

    if (before (authorId.data(), pageText.data()) ||
        before (pageText.data() + pageText.size(), authorId.data()))
        authorId = escapedAuthorIds.emplace_back (authorId);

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
                                    [this, &json] {
                                        return json.peek() == StrictJsonReader::Kind::object
                                                   ? readUser (json)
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

    users.emplace_back (std::move (texts[0]), std::move (texts[1]), std::move (texts[2]),
                        std::move (texts[3]));
    return true;
}

std::string_view TwitterV2SearchPageReader::getAuthorId (size_t tweet) const noexcept
{
    return authorIds[tweet];
}

namespace
{
/** An id's last eight bytes, or all of a shorter one's with its length: ids
    of one length differ mostly at their ends. */
std::uint64_t getTail (std::string_view id) noexcept
{
    std::uint64_t tail = id.size();

    if (id.size() >= sizeof (tail))
        std::memcpy (&tail, id.data() + id.size() - sizeof (tail), sizeof (tail));
    else
        for (const auto c : id)
            tail = (tail << 8) | static_cast<unsigned char> (c);

    return tail;
}

/** Whether ids with the same tail are the same: their bytes before it. */
bool isSameBeforeTail (std::string_view a, std::string_view b) noexcept
{
    return a.size() == b.size() && (a.size() <= sizeof (std::uint64_t) ||
                                    std::memcmp (a.data(), b.data(), a.size() - sizeof (std::uint64_t)) == 0);
}
} // namespace

void TwitterV2SearchPageReader::attachAuthors()
{
    // A page includes a few users: they are looked for one by one, by the
    // tails of their ids first; many, through a map. Either way the first
    // user with an id stands for it, as in the full analysis.
    std::vector<std::string_view> userIds;
    std::vector<std::uint64_t> userTails;
    userIds.reserve (users.size());
    userTails.reserve (users.size());

    for (const auto& user : users)
    {
        userIds.emplace_back (user.getUserId().toRawUTF8(), user.getUserId().getNumBytesAsUTF8());
        userTails.push_back (getTail (userIds.back()));
    }

    std::unordered_map<std::string_view, size_t> usersById;

    if (users.size() > fewUsers)
        for (size_t i = 0; i < users.size(); ++i)
            if (! userIds[i].empty())
                usersById.emplace (userIds[i], i);

    const auto findUser = [&] (std::string_view id)
    {
        if (users.size() > fewUsers)
        {
            const auto found = usersById.find (id);
            return found != usersById.end() ? found->second : users.size();
        }

        if (id.empty())
            return users.size();

        const auto tail = getTail (id);

        for (size_t i = 0; i < users.size(); ++i)
            if (userTails[i] == tail && isSameBeforeTail (userIds[i], id))
                return i;

        return users.size();
    };

    for (size_t i = 0; i < tweets.size(); ++i)
    {
        const auto authorId = getAuthorId (i);
        const auto user = findUser (authorId);

        if (user < users.size())
            tweets[i].fromUser = users[user];
        else
            tweets[i].setFromUser (
                {juce::String::fromUTF8 (authorId.data(), static_cast<int> (authorId.size())), {}, {}, {}});
    }
}
} // namespace twitter
