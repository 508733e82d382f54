#include "twitter/TweetV2JsonAnalyzer.h"

#include "twitter/TwitterJson.h"

namespace twitter
{
namespace
{
/** An absent list reads as empty; a present one must hold only objects. */
bool readList (const juce::var& entities, const juce::Identifier& name, const juce::Array<juce::var>*& list)
{
    list = nullptr;

    if (! entities.hasProperty (name))
        return true;

    list = entities[name].getArray();
    return list != nullptr && TwitterJson::holdsOnlyObjects (*list);
}
} // namespace

TweetV2JsonAnalyzer::TweetV2JsonAnalyzer (const juce::var& tweetObject, const juce::var& users)
{
    success = analyze (tweetObject, users);

    if (! success)
        tweet.clear();
}

TweetV2JsonAnalyzer TweetV2JsonAnalyzer::forReply (const juce::var& reply)
{
    return TweetV2JsonAnalyzer (reply["data"], reply["includes"]["users"]);
}

juce::var TweetV2JsonAnalyzer::findUser (const juce::var& users, const juce::String& userId)
{
    if (const auto* list = users.getArray(); list != nullptr && userId.isNotEmpty())
        for (const auto& user : *list)
            if (TwitterJson::isObject (user) && TwitterJson::getText (user, "id") == userId)
                return user;

    return {};
}

bool TweetV2JsonAnalyzer::analyze (const juce::var& tweetObject, const juce::var& users)
{
    if (! TwitterJson::isObject (tweetObject) || ! tweetObject.hasProperty ("id"))
        return false;

    tweet.setId (TwitterJson::getText (tweetObject, "id"));
    tweet.setText (TwitterJson::getText (tweetObject, "text"));
    tweet.setSource (TwitterJson::getText (tweetObject, "source"));
    tweet.setDate (TwitterJson::getText (tweetObject, "created_at"));

    const auto authorId = TwitterJson::getText (tweetObject, "author_id");
    const auto author = findUser (users, authorId);
    tweet.setFromUser ({authorId, TwitterJson::getText (author, "name"),
                        TwitterJson::getText (author, "username"),
                        TwitterJson::getText (author, "profile_image_url")});

    if (! tweetObject.hasProperty ("entities"))
        return true;

    return readEntities (tweetObject["entities"]);
}

bool TweetV2JsonAnalyzer::readEntities (const juce::var& entities)
{
    if (! TwitterJson::isObject (entities))
        return false;

    const juce::Array<juce::var>* urls = nullptr;
    const juce::Array<juce::var>* hashtags = nullptr;

    if (! readList (entities, "urls", urls) || ! readList (entities, "hashtags", hashtags))
        return false;

    if (urls != nullptr)
        for (const auto& url : *urls)
            tweet.addUrl (TwitterJson::getText (url, "expanded_url"), TwitterJson::getText (url, "url"));

    if (hashtags != nullptr)
        for (const auto& hashtag : *hashtags)
            tweet.addHashtag (TwitterJson::getText (hashtag, "tag"));

    return true;
}
} // namespace twitter
