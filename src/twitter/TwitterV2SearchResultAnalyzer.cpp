#include "twitter/TwitterV2SearchResultAnalyzer.h"

#include "twitter/TweetV2JsonAnalyzer.h"
#include "twitter/TwitterJson.h"

namespace twitter
{
TwitterV2SearchResultAnalyzer::TwitterV2SearchResultAnalyzer (const juce::var& replyToRead)
    : reply (replyToRead)
{
}

bool TwitterV2SearchResultAnalyzer::analyze()
{
    success = false;
    tweets.clear();
    nextToken.clear();

    if (! TwitterJson::isObject (reply))
        return false;

    std::vector<Tweet> read;

    if (reply.hasProperty ("data"))
    {
        const auto* data = reply["data"].getArray();

        if (data == nullptr)
            return false;

        const auto users = reply["includes"]["users"];
        read.reserve (static_cast<size_t> (data->size()));

        for (const auto& element : *data)
        {
            const TweetV2JsonAnalyzer analyzer (element, users);

            if (! analyzer.isSuccess())
                return false;

            read.push_back (analyzer.getTweet());
        }
    }

    tweets = std::move (read);
    nextToken = TwitterJson::getText (reply["meta"], "next_token");
    success = true;
    return true;
}
} // namespace twitter
