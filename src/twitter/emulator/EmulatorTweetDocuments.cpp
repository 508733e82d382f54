#include "twitter/emulator/EmulatorTweetDocuments.h"

#include "base/JsonWriter.h"
#include "twitter/emulator/EmulatedTweetText.h"
#include "twitter/emulator/EmulatedUserTable.h"
#include "twitter/emulator/EmulatorDocuments.h"

#include <cstdio>

namespace twitter
{
namespace
{
juce::String utf8 (const std::string& text)
{
    return juce::String::fromUTF8 (text.data(), static_cast<int> (text.size()));
}

std::tm toUtc (std::time_t time)
{
    std::tm parts{};
    gmtime_r (&time, &parts);
    return parts;
}

juce::var makeIndices (int start, int end)
{
    return juce::Array<juce::var>{start, end};
}

// Each entity's position in the text, in code points as the service counts them.
struct Span final
{
    int start, end;
};

Span findSpan (const std::string& text, const std::string& written, size_t& searchFrom)
{
    const auto at = text.find (written, searchFrom);

    if (at == std::string::npos)
        return {0, 0};

    searchFrom = at + written.size();
    const auto start = static_cast<int> (EmulatedTweetText::countCharacters (text.substr (0, at)));
    return {start, start + static_cast<int> (EmulatedTweetText::countCharacters (written))};
}

juce::var makeUrlEntity (const std::string& shortUrl, const std::string& expandedUrl, Span span, bool v2)
{
    auto url = std::make_unique<juce::DynamicObject>();
    url->setProperty ("url", utf8 (shortUrl));
    url->setProperty ("expanded_url", utf8 (expandedUrl));
    url->setProperty ("display_url", utf8 (expandedUrl).fromFirstOccurrenceOf ("://", false, false));

    if (v2)
    {
        url->setProperty ("start", span.start);
        url->setProperty ("end", span.end);
    }
    else
        url->setProperty ("indices", makeIndices (span.start, span.end));

    return url.release();
}

juce::var makeHashtagEntity (const std::string& tag, Span span, bool v2)
{
    auto hashtag = std::make_unique<juce::DynamicObject>();
    hashtag->setProperty (v2 ? "tag" : "text", utf8 (tag));

    if (v2)
    {
        hashtag->setProperty ("start", span.start);
        hashtag->setProperty ("end", span.end);
    }
    else
        hashtag->setProperty ("indices", makeIndices (span.start, span.end));

    return hashtag.release();
}

juce::Array<juce::var> makeUrls (const EmulatedTweet& tweet, bool v2)
{
    juce::Array<juce::var> urls;
    size_t from = 0;

    for (const auto& [shortUrl, expandedUrl] : tweet.urls)
        urls.add (makeUrlEntity (shortUrl, expandedUrl, findSpan (tweet.text, shortUrl, from), v2));

    return urls;
}

juce::Array<juce::var> makeHashtags (const EmulatedTweet& tweet, bool v2)
{
    juce::Array<juce::var> hashtags;
    size_t from = 0;

    for (const auto& tag : tweet.hashtags)
        hashtags.add (makeHashtagEntity (tag, findSpan (tweet.text, "#" + tag, from), v2));

    return hashtags;
}

juce::var makeV1Entities (const EmulatedTweet& tweet)
{
    auto entities = std::make_unique<juce::DynamicObject>();
    entities->setProperty ("hashtags", makeHashtags (tweet, false));
    entities->setProperty ("symbols", juce::Array<juce::var>());
    entities->setProperty ("user_mentions", juce::Array<juce::var>());
    entities->setProperty ("urls", makeUrls (tweet, false));
    return entities.release();
}

juce::var makeObject (const std::vector<std::pair<const char*, juce::var>>& properties)
{
    auto object = std::make_unique<juce::DynamicObject>();

    for (const auto& [name, value] : properties)
        object->setProperty (name, value);

    return object.release();
}
} // namespace

std::string EmulatorTweetDocuments::formatV1Date (std::time_t time)
{
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto parts = toUtc (time);
    char text[96];
    std::snprintf (text, sizeof (text), "%s %s %02d %02d:%02d:%02d +0000 %04d", days[parts.tm_wday],
                   months[parts.tm_mon], parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                   parts.tm_year + 1900);
    return text;
}

std::string EmulatorTweetDocuments::formatIsoDate (std::time_t time)
{
    const auto parts = toUtc (time);
    char text[96];
    std::snprintf (text, sizeof (text), "%04d-%02d-%02dT%02d:%02d:%02d.000Z", parts.tm_year + 1900,
                   parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

juce::var EmulatorTweetDocuments::makeV1Tweet (const EmulatedTweet& tweet, const EmulatedTweet* retweeted,
                                               const std::string& baseUrl)
{
    const auto* author = EmulatedUserTable::findById (tweet.userId);
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("created_at", utf8 (formatV1Date (tweet.createdAt)));
    object->setProperty ("id", static_cast<juce::int64> (tweet.id));
    object->setProperty ("id_str", utf8 (tweet.getIdText()));
    object->setProperty ("text", utf8 (tweet.text));
    object->setProperty ("truncated", false);
    object->setProperty ("entities", makeV1Entities (tweet));
    object->setProperty ("source", "<a href=\"" + utf8 (baseUrl) + "\" rel=\"nofollow\">Web</a>");
    object->setProperty ("user", author != nullptr ? EmulatorDocuments::makeV1UserObject (*author, baseUrl)
                                                   : juce::var());
    object->setProperty ("retweet_count", 0);
    object->setProperty ("favorite_count", 0);
    object->setProperty ("favorited", false);
    object->setProperty ("retweeted", retweeted != nullptr);
    object->setProperty ("lang", "en");

    if (retweeted != nullptr)
        object->setProperty ("retweeted_status", makeV1Tweet (*retweeted, nullptr, baseUrl));

    return object.release();
}

std::string EmulatorTweetDocuments::makeV1SearchReply (const EmulatedTweetStore::Page& page,
                                                       const std::string& query, size_t count,
                                                       const std::string& baseUrl)
{
    juce::Array<juce::var> statuses;

    for (const auto& tweet : page.tweets)
        statuses.add (makeV1Tweet (tweet, nullptr, baseUrl));

    const auto maxId = page.tweets.empty() ? std::string ("0") : page.tweets.front().getIdText();
    auto metadata = std::make_unique<juce::DynamicObject>();
    metadata->setProperty ("completed_in", 0.012);
    metadata->setProperty ("max_id", utf8 (maxId).getLargeIntValue());
    metadata->setProperty ("max_id_str", utf8 (maxId));
    metadata->setProperty ("query", juce::URL::addEscapeChars (utf8 (query), true));
    metadata->setProperty ("count", static_cast<int> (count));
    metadata->setProperty ("since_id", 0);
    metadata->setProperty ("since_id_str", "0");

    if (page.hasOlder)
        metadata->setProperty ("next_results",
                               "?max_id=" + utf8 (std::to_string (page.tweets.back().id - 1)) +
                                   "&q=" + juce::URL::addEscapeChars (utf8 (query), true) +
                                   "&count=" + juce::String (count) + "&include_entities=1");

    return JsonWriter::toString (
        makeObject ({{"statuses", statuses}, {"search_metadata", metadata.release()}}), true);
}

juce::var EmulatorTweetDocuments::makeV2Tweet (const EmulatedTweet& tweet,
                                               const std::set<std::string>& fields)
{
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("id", utf8 (tweet.getIdText()));
    object->setProperty ("text", utf8 (tweet.text));

    if (fields.count ("created_at") != 0)
        object->setProperty ("created_at", utf8 (formatIsoDate (tweet.createdAt)));
    if (fields.count ("author_id") != 0)
        object->setProperty ("author_id", utf8 (tweet.userId));

    if (fields.count ("entities") != 0 && (! tweet.hashtags.empty() || ! tweet.urls.empty()))
    {
        auto entities = std::make_unique<juce::DynamicObject>();

        if (! tweet.hashtags.empty())
            entities->setProperty ("hashtags", makeHashtags (tweet, true));
        if (! tweet.urls.empty())
            entities->setProperty ("urls", makeUrls (tweet, true));

        object->setProperty ("entities", entities.release());
    }

    return object.release();
}

std::string EmulatorTweetDocuments::makeV2SearchReply (const EmulatedTweetStore::Page& page,
                                                       const std::set<std::string>& tweetFields,
                                                       const std::set<std::string>& userFields,
                                                       bool expandAuthors, const std::string& nextToken,
                                                       const std::string& baseUrl)
{
    auto reply = std::make_unique<juce::DynamicObject>();
    auto meta = std::make_unique<juce::DynamicObject>();
    meta->setProperty ("result_count", static_cast<int> (page.tweets.size()));

    if (! page.tweets.empty())
    {
        juce::Array<juce::var> data, users;
        std::set<std::string> authors;

        for (const auto& tweet : page.tweets)
        {
            data.add (makeV2Tweet (tweet, tweetFields));
            const auto* author = EmulatedUserTable::findById (tweet.userId);

            if (expandAuthors && author != nullptr && authors.insert (author->id).second)
                users.add (EmulatorDocuments::makeV2UserObject (*author, userFields, baseUrl));
        }

        reply->setProperty ("data", data);

        if (expandAuthors)
            reply->setProperty ("includes", makeObject ({{"users", users}}));

        meta->setProperty ("newest_id", utf8 (page.tweets.front().getIdText()));
        meta->setProperty ("oldest_id", utf8 (page.tweets.back().getIdText()));
    }

    if (! nextToken.empty())
        meta->setProperty ("next_token", utf8 (nextToken));

    reply->setProperty ("meta", meta.release());
    return JsonWriter::toString (reply.release(), true);
}

std::string EmulatorTweetDocuments::makeData (const juce::var& value)
{
    return JsonWriter::toString (makeObject ({{"data", value}}), true);
}
} // namespace twitter
