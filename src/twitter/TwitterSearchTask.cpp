#include "twitter/TwitterSearchTask.h"

#include "twitter/TwitterConnection.h"
#include "twitter/TwitterJson.h"
#include "twitter/TwitterRateLimit.h"
#include "twitter/TwitterReplyJudgement.h"
#include "twitter/TwitterResultCode.h"
#include "twitter/TwitterSearchPageReader.h"
#include "twitter/TwitterSearchResultAnalyzer.h"
#include "twitter/TwitterV2SearchPageReader.h"
#include "twitter/TwitterV2SearchResultAnalyzer.h"

namespace twitter
{
TwitterSearchTask::TwitterSearchTask (TwitterConnection& connectionToUse)
    : TwitterAccountTask (connectionToUse, 5, "TwitterSearch", "TwitterTaskSearch",
                          TwitterResultErrorFailedToSearch)
{
}

bool TwitterSearchTask::run()
{
    tweets.clear();

    if (searchWord.isEmpty())
        return fail (TwitterResultErrorSearchWordIsEmpty);

    if (! beginRun())
        return false;

    const auto word = searchWord.toStdString();
    const auto response = maxId.isEmpty() ? connection.search (word, count)
                                          : connection.searchOlder (word, count, maxId.toStdString());

    if (! isDelivered (response))
        return false;

    if (readPlainPage (response))
    {
        result = TwitterResultNoError;
        return true;
    }

    const TwitterReplyJudgement judgement (connection.getSettings().dialect, response);

    if (! judgement.isSuccess())
        return failWithReply (judgement);

    errorMessage = judgement.getReplyText();

    if (! readTweets (errorMessage))
        return fail (TwitterResultErrorFailedToAnalyzeSearchResult, analysisFailureMessage);

    result = TwitterResultNoError;
    return true;
}

bool TwitterSearchTask::readPlainPage (const HttpResponse& response)
{
    // A rate-limited reply goes the way of every other reply. (A reply the
    // readers take is valid UTF-8, as the judgement takes it.)
    const auto& body = response.body;

    if (TwitterRateLimit::isRateLimited (response))
        return false;

    if (connection.getSettings().dialect == TwitterDialect::v2)
    {
        if (! TwitterReplyJudgement::isSuccessStatus (response.status))
            return false;

        TwitterV2SearchPageReader reader;

        if (! reader.read (body.data(), body.size()))
            return false;

        tweets = std::move (reader.getTweets());
    }
    else
    {
        TwitterSearchPageReader reader;

        if (! reader.read (body.data(), body.size()))
            return false;

        tweets = std::move (reader.getTweets());
    }

    errorMessage = juce::String::fromUTF8 (body.data(), static_cast<int> (body.size()));
    return true;
}

bool TwitterSearchTask::readTweets (const juce::String& replyText)
{
    if (replyText.isEmpty())
        return true;

    const auto reply = TwitterJson::parse (replyText);

    if (connection.getSettings().dialect == TwitterDialect::v2)
    {
        TwitterV2SearchResultAnalyzer analyzer (reply);

        if (! analyzer.analyze())
            return false;

        tweets = analyzer.getTweets();
        return true;
    }

    TwitterSearchResultAnalyzer analyzer (reply);

    if (! analyzer.analyze())
        return false;

    tweets = analyzer.getTweets();
    return true;
}
} // namespace twitter
