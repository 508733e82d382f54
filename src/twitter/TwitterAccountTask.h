#pragma once

#include "twitter/HttpResponse.h"
#include "twitter/TwitterTaskBase.h"

namespace twitter
{
class TwitterConnection;
class TwitterReplyJudgement;

/** A task that acts for the authorized account (post, search, retweet,
    delete, configuration): it checks the account first, then makes its one
    request through the connection with the client's access token.

    Every failure ends in the task's own failure code, except a transport
    failure (TwitterResultNetworkError) and a failed account check (the
    authorizer's code). The connection must outlive the task; it is used on
    the worker thread only while the task runs.
*/
class TwitterAccountTask : public TwitterTaskBase
{
protected:
    TwitterAccountTask (TwitterConnection& connection, int taskType, const juce::String& jobName,
                        const juce::String& displayKey, int failureResult);

    /** Worker thread, first thing in run(): empties the error fields, makes
        the transport ready, checks the consumer keys and the account, and
        gives the connection the client's token. False, with the result set,
        when the run ends here.
        needsOwnUserId: the request names the account's own user id, so the
        account is checked again when the connection does not know it yet. */
    bool beginRun (bool needsOwnUserId = false);

    /** False, with the result set, for a request that was not sent (the
        task's failure code, and what was missing) or did not complete
        (TwitterResultNetworkError and the transport's text). */
    bool isDelivered (const HttpResponse& response);

    /** Ends a run whose reply carries nothing more than its verdict: true,
        with result 0, for a delivered success; false, with the result set,
        otherwise. */
    bool finishWith (const HttpResponse& response);

    /** Ends the run with the task's failure code and what the reply said. */
    bool failWithReply (const TwitterReplyJudgement& judgement);

    /** Ends the run with the given result and message, error code 0. */
    bool fail (int resultCode, const juce::String& message = {});

    TwitterConnection& connection;
    const int failureResult;

private:
    void cancelRequest() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterAccountTask)
};
} // namespace twitter
