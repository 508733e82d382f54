#include "twitter/emulator/EmulatedTweetStore.h"

#include "twitter/emulator/EmulatedTweetText.h"
#include "twitter/emulator/EmulatedUserTable.h"
#include "twitter/emulator/StartingTweets.h"

#include <algorithm>
#include <chrono>

namespace twitter
{
namespace
{
constexpr size_t maximumLength = 280;

std::string toLowerAscii (std::string text)
{
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char> (c - 'A' + 'a');

    return text;
}

std::vector<std::string> splitWords (const std::string& query)
{
    std::vector<std::string> words;
    std::string word;

    for (const auto c : query + " ")
    {
        if (c == ' ' || c == '\t' || c == '\n')
        {
            if (! word.empty())
                words.push_back (toLowerAscii (word));

            word.clear();
        }
        else
            word += c;
    }

    return words;
}

bool matches (const EmulatedTweet& tweet, const std::vector<std::string>& words)
{
    const auto text = toLowerAscii (tweet.text);
    return std::all_of (words.begin(), words.end(),
                        [&] (const auto& word) { return text.find (word) != std::string::npos; });
}

std::int64_t nowInMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds> (system_clock::now().time_since_epoch()).count();
}
} // namespace

EmulatedTweetStore::EmulatedTweetStore (std::time_t now)
    : tweets (StartingTweets::make (now, shortUrlCount))
{
}

std::uint64_t EmulatedTweetStore::parseId (const std::string& text)
{
    if (text.empty() || text.size() > 19 || text.find_first_not_of ("0123456789") != std::string::npos)
        return 0;

    return std::stoull (text);
}

std::uint64_t EmulatedTweetStore::makeId (std::int64_t milliseconds, unsigned sequence)
{
    // The service's epoch (4 November 2010) and layout: time above 22 bits of machine and sequence.
    constexpr std::int64_t epoch = 1288834974657;
    return (static_cast<std::uint64_t> (milliseconds - epoch) << 22) | (sequence & 0x3fffffu);
}

std::uint64_t EmulatedTweetStore::nextId()
{
    const auto fromClock = makeId (nowInMilliseconds(), 0);
    return tweets.empty() ? fromClock : std::max (fromClock, tweets.back().id + 1);
}

EmulatedTweet& EmulatedTweetStore::add (EmulatedTweet tweet)
{
    tweet.id = nextId();
    tweet.createdAt = std::time (nullptr);
    tweets.push_back (std::move (tweet));
    return tweets.back();
}

EmulatedTweetStore::Page EmulatedTweetStore::search (const std::string& query, std::uint64_t maxId,
                                                     size_t count) const
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto words = splitWords (query);
    Page page;

    for (auto tweet = tweets.rbegin(); tweet != tweets.rend(); ++tweet)
    {
        if ((maxId != 0 && tweet->id > maxId) || ! matches (*tweet, words))
            continue;

        if (page.tweets.size() == count)
        {
            page.hasOlder = true;
            break;
        }

        page.tweets.push_back (*tweet);
    }

    return page;
}

EmulatedTweetStore::Outcome EmulatedTweetStore::post (const std::string& userId, const std::string& text,
                                                      EmulatedTweet& made)
{
    const std::lock_guard<std::mutex> guard (lock);
    auto number = shortUrlCount;
    auto tweet = EmulatedTweetText::makeTweet (text, number);

    if (EmulatedTweetText::countCharacters (tweet.text) > maximumLength)
        return Outcome::tooLong;

    const auto sameText = [&] (const EmulatedTweet& other)
    { return other.userId == userId && other.retweetOf == 0 && other.text == tweet.text; };

    if (std::any_of (tweets.begin(), tweets.end(), sameText))
        return Outcome::duplicate;

    shortUrlCount = number;
    tweet.userId = userId;
    made = add (std::move (tweet));
    return Outcome::done;
}

EmulatedTweetStore::Outcome EmulatedTweetStore::retweet (const std::string& userId, std::uint64_t id,
                                                         EmulatedTweet& made)
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto original =
        std::find_if (tweets.begin(), tweets.end(), [&] (const auto& t) { return t.id == id; });

    if (original == tweets.end())
        return Outcome::notFound;

    // A retweet of a retweet is one of the tweet it retweets.
    const auto sourceId = original->retweetOf != 0 ? original->retweetOf : original->id;
    const auto already = [&] (const EmulatedTweet& t)
    { return t.userId == userId && t.retweetOf == sourceId; };

    if (std::any_of (tweets.begin(), tweets.end(), already))
        return Outcome::alreadyRetweeted;

    const auto* author = EmulatedUserTable::findById (original->userId);
    auto tweet = *original;
    tweet.text = "RT @" + (author != nullptr ? author->screenName : std::string()) + ": " + original->text;
    tweet.userId = userId;
    tweet.retweetOf = sourceId;
    made = add (std::move (tweet));
    return Outcome::done;
}

EmulatedTweetStore::Outcome EmulatedTweetStore::destroy (const std::string& userId, std::uint64_t id,
                                                         EmulatedTweet& removed)
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto found =
        std::find_if (tweets.begin(), tweets.end(), [&] (const auto& t) { return t.id == id; });

    if (found == tweets.end())
        return Outcome::notFound;

    if (found->userId != userId)
        return Outcome::notOwn;

    removed = *found;
    tweets.erase (found);
    return Outcome::done;
}

bool EmulatedTweetStore::find (std::uint64_t id, EmulatedTweet& found) const
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto at = std::find_if (tweets.begin(), tweets.end(), [&] (const auto& t) { return t.id == id; });

    if (at == tweets.end())
        return false;

    found = *at;
    return true;
}

size_t EmulatedTweetStore::size() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return tweets.size();
}
} // namespace twitter
