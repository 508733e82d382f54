#include "twitter/TwitterRetweetTask.h"

#include "twitter/TwitterConnection.h"
#include "twitter/TwitterResultCode.h"

namespace twitter
{
TwitterRetweetTask::TwitterRetweetTask (TwitterConnection& connectionToUse)
    : TwitterAccountTask (connectionToUse, 7, "TwitterRetweet", "TwitterTaskRetweet",
                          TwitterResultErrorFailedToRetweet)
{
}

bool TwitterRetweetTask::run()
{
    if (tweetId.isEmpty())
        return fail (TwitterResultErrorInternal);

    // Under v2 the request names the account's own user id.
    if (! beginRun (true))
        return false;

    return finishWith (connection.retweetById (tweetId.toStdString()));
}
} // namespace twitter
