#include "twitter/TwitterPostTweetTask.h"

#include "twitter/TweetJsonAnalyzer.h"
#include "twitter/TweetV2JsonAnalyzer.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterJson.h"
#include "twitter/TwitterReplyJudgement.h"
#include "twitter/TwitterResultCode.h"

namespace twitter
{
namespace
{
/** The tweet a reply of the dialect carries, or an empty one. */
Tweet readPostedTweet (TwitterDialect dialect, const juce::String& replyText)
{
    const auto reply = TwitterJson::parse (replyText);

    if (dialect == TwitterDialect::v2)
    {
        const auto analyzer = TweetV2JsonAnalyzer::forReply (reply);
        return analyzer.isSuccess() ? analyzer.getTweet() : Tweet();
    }

    const TweetJsonAnalyzer analyzer (reply);
    return analyzer.isSuccess() ? analyzer.getTweet() : Tweet();
}
} // namespace

TwitterPostTweetTask::TwitterPostTweetTask (TwitterConnection& connectionToUse)
    : TwitterAccountTask (connectionToUse, 4, "TwitterPostTweet", "TwitterTaskPostTweet",
                          TwitterResultErrorFailedToPostTweet)
{
}

bool TwitterPostTweetTask::run()
{
    postedTweet.clear();

    if (tweetText.isEmpty())
        return fail (TwitterResultErrorTweetIsEmpty);

    if (! beginRun())
        return false;

    const auto response = connection.statusUpdate (tweetText.toStdString());

    if (! isDelivered (response))
        return false;

    const auto dialect = connection.getSettings().dialect;
    const TwitterReplyJudgement judgement (dialect, response);

    if (! judgement.isSuccess())
        return failWithReply (judgement);

    postedTweet = readPostedTweet (dialect, judgement.getReplyText());
    result = TwitterResultNoError;
    return true;
}
} // namespace twitter
