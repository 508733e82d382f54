#include "twitter/TweetJsonAnalyzer.h"

#include "twitter/TwitterJson.h"

namespace twitter
{
TweetJsonAnalyzer::TweetJsonAnalyzer (const juce::var& tweetObject)
{
    success = analyze (tweetObject);

    if (! success)
        tweet.clear();
}

bool TweetJsonAnalyzer::analyze (const juce::var& tweetObject)
{
    if (! TwitterJson::isObject (tweetObject) || ! tweetObject.hasProperty ("id_str"))
        return false;

    tweet.setId (TwitterJson::getText (tweetObject, "id_str"));
    tweet.setText (TwitterJson::getText (tweetObject, "text"));
    tweet.setSource (TwitterJson::getText (tweetObject, "source"));
    tweet.setDate (TwitterJson::getText (tweetObject, "created_at"));

    const auto user = tweetObject["user"];

    if (! TwitterJson::isObject (user))
        return false;

    tweet.setFromUser ({TwitterJson::getText (user, "id_str"), TwitterJson::getText (user, "name"),
                        TwitterJson::getText (user, "screen_name"),
                        TwitterJson::getText (user, "profile_image_url")});

    const auto entities = tweetObject["entities"];

    if (! TwitterJson::isObject (entities))
        return false;

    const auto* urls = entities["urls"].getArray();

    if (urls == nullptr || ! TwitterJson::holdsOnlyObjects (*urls))
        return false;

    for (const auto& url : *urls)
        tweet.addUrl (TwitterJson::getText (url, "expanded_url"), TwitterJson::getText (url, "url"));

    const auto* hashtags = entities["hashtags"].getArray();

    if (hashtags == nullptr || ! TwitterJson::holdsOnlyObjects (*hashtags))
        return false;

    for (const auto& hashtag : *hashtags)
        tweet.addHashtag (TwitterJson::getText (hashtag, "text"));

    return true;
}
} // namespace twitter
