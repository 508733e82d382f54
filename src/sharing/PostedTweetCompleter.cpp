#include "sharing/PostedTweetCompleter.h"

#include <ctime>

namespace xTV200_twitter
{
namespace
{
bool isHashtagCharacter (juce::juce_wchar c)
{
    return juce::CharacterFunctions::isLetterOrDigit (c) || c == '_' || c > 0x7f;
}
} // namespace

PostedTweetCompleter::PostedTweetCompleter (const juce::String& accountUserId,
                                            const juce::String& accountScreenName)
    : userId (accountUserId)
    , screenName (accountScreenName)
{
}

twitter::Tweet PostedTweetCompleter::complete (const twitter::Tweet& posted, juce::Time postedAt) const
{
    auto tweet = posted;

    if (tweet.getHashtags().isEmpty())
        for (const auto& tag : findHashtags (tweet.getText()))
            tweet.addHashtag (tag);

    if (tweet.getFromUser().getUserId().isEmpty() && tweet.getFromUser().getScreenName().isEmpty())
    {
        auto author = tweet.getFromUser();
        author.setUserId (userId);
        author.setScreenName (screenName);
        author.setName (screenName);
        tweet.setFromUser (author);
    }

    if (tweet.getDate().isEmpty())
        tweet.setDate (formatDate (postedAt));

    return tweet;
}

juce::StringArray PostedTweetCompleter::findHashtags (const juce::String& text)
{
    juce::StringArray tags;

    for (auto rest = text.getCharPointer(); ! rest.isEmpty();)
    {
        if (rest.getAndAdvance() != '#')
            continue;

        const auto start = rest;

        while (! rest.isEmpty() && isHashtagCharacter (*rest))
            ++rest;

        if (rest != start)
            tags.add (juce::String (start, rest));
    }

    return tags;
}

juce::String PostedTweetCompleter::formatDate (juce::Time time)
{
    const auto seconds = static_cast<std::time_t> (time.toMilliseconds() / 1000);
    std::tm parts{};
    gmtime_r (&seconds, &parts);
    return juce::String::formatted ("%04d-%02d-%02dT%02d:%02d:%02d.000Z", parts.tm_year + 1900, parts.tm_mon + 1,
                                    parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
}
} // namespace xTV200_twitter
