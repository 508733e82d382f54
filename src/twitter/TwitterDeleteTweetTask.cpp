#include "twitter/TwitterDeleteTweetTask.h"

#include "twitter/TwitterConnection.h"
#include "twitter/TwitterResultCode.h"

namespace twitter
{
TwitterDeleteTweetTask::TwitterDeleteTweetTask (TwitterConnection& connectionToUse)
    : TwitterAccountTask (connectionToUse, 8, "TwitterDeleteTweet", "TwitterTaskDeleteTweet",
                          TwitterResultErrorFailedToDeleteTweet)
{
}

bool TwitterDeleteTweetTask::run()
{
    if (tweetId.isEmpty())
        return fail (TwitterResultErrorInternal);

    if (! beginRun())
        return false;

    return finishWith (connection.statusDestroyById (tweetId.toStdString()));
}
} // namespace twitter
