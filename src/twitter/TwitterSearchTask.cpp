#include "twitter/TwitterSearchTask.h"

#include "twitter/TwitterConnection.h"
#include "twitter/TwitterJson.h"
#include "twitter/TwitterReplyJudgement.h"
#include "twitter/TwitterResultCode.h"
#include "twitter/TwitterSearchResultAnalyzer.h"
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

    const TwitterReplyJudgement judgement (connection.getSettings().dialect, response);

    if (! judgement.isSuccess())
        return failWithReply (judgement);

    errorMessage = judgement.getReplyText();

    if (! readTweets (errorMessage))
        return fail (TwitterResultErrorFailedToAnalyzeSearchResult, analysisFailureMessage);

    result = TwitterResultNoError;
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
