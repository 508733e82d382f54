#include "twitter/TweetEntitiesReader.h"

#include <array>

namespace twitter
{
bool TweetEntitiesReader::read (StrictJsonReader& json, Tweet& tweet, const char* hashtagName, bool listsRequired)
{
    const auto readUrl = [&json, &tweet]
    {
        std::array<juce::String, 2> texts;
        unsigned seen = 0;

        if (! json.readObject ({"expanded_url", "url"}, seen,
                               [&json, &texts] (size_t member) { return json.readString (texts[member]); }))
            return false;

        tweet.addUrl (texts[0], texts[1]);
        return true;
    };

    const auto readHashtag = [&json, &tweet, hashtagName]
    {
        juce::String tag;
        unsigned seen = 0;

        if (! json.readObject ({hashtagName}, seen, [&json, &tag] (size_t) { return json.readString (tag); }))
            return false;

        tweet.addHashtag (tag);
        return true;
    };

    unsigned seen = 0;
    const auto read = json.readObject ({"urls", "hashtags"}, seen,
                                       [&] (size_t member)
                                       { return member == 0 ? json.readArray (readUrl) : json.readArray (readHashtag); });

    return read && (! listsRequired || seen == 3u);
}
} // namespace twitter
