#include "twitter/TwitterSearchResultAnalyzer.h"

#include "twitter/TweetJsonAnalyzer.h"
#include "twitter/TwitterJson.h"

namespace twitter
{
TwitterSearchResultAnalyzer::TwitterSearchResultAnalyzer (const juce::var& replyToRead)
    : reply (replyToRead)
{
}

bool TwitterSearchResultAnalyzer::analyze()
{
    success = false;
    tweets.clear();

    const auto* statuses = TwitterJson::isObject (reply) ? reply["statuses"].getArray() : nullptr;

    if (statuses == nullptr)
        return false;

    std::vector<Tweet> read;
    read.reserve (static_cast<size_t> (statuses->size()));

    for (const auto& status : *statuses)
    {
        const TweetJsonAnalyzer analyzer (status);

        if (! analyzer.isSuccess())
            return false;

        read.push_back (analyzer.getTweet());
    }

    tweets = std::move (read);
    success = true;
    return true;
}
} // namespace twitter
