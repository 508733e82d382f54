#include "twitter/TwitterAccountTask.h"

#include "twitter/TwitterAuthorizer.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterReplyJudgement.h"
#include "twitter/TwitterResultCode.h"

namespace twitter
{
TwitterAccountTask::TwitterAccountTask (TwitterConnection& connectionToUse, int type,
                                        const juce::String& name, const juce::String& displayKey, int failure)
    : TwitterTaskBase (type, name, displayKey)
    , connection (connectionToUse)
    , failureResult (failure)
{
}

bool TwitterAccountTask::beginRun (bool needsOwnUserId)
{
    errorMessage = {};
    errorCode = 0;

    resetCancellationOf (connection.getTransport());

    // Without the application's keys the account check could not say more
    // than this: the user learns at once where to set them.
    if (! connection.getSettings().hasConsumerKeys())
        return fail (failureResult, TwitterConnection::missingKeysMessage);

    auto* authorizer = TwitterAuthorizer::getInstance();

    // The check leaves the own id in the connection that makes it; another
    // connection may have made the check that still counts.
    if (needsOwnUserId && connection.getUserId().empty())
        authorizer->setVerified (false);

    if (const auto code = authorizer->verifyAccount (connection); code != TwitterResultNoError)
    {
        result = code;
        errorCode = authorizer->getErrorCode();
        errorMessage = authorizer->getMessage();
        return false;
    }

    // A check made through another connection left this one without the token.
    auto* client = TwitterClient::getInstance();
    connection.setAccessToken (client->getAccessTokenKey().toStdString(),
                               client->getAccessTokenSecret().toStdString());
    return true;
}

bool TwitterAccountTask::isDelivered (const HttpResponse& response)
{
    if (response.failure == HttpFailure::notSent)
        return fail (failureResult, juce::String (response.errorText));

    if (! response.isComplete())
        return fail (TwitterResultNetworkError, juce::String (response.errorText));

    return true;
}

bool TwitterAccountTask::finishWith (const HttpResponse& response)
{
    if (! isDelivered (response))
        return false;

    const TwitterReplyJudgement judgement (connection.getSettings().dialect, response);

    if (! judgement.isSuccess())
        return failWithReply (judgement);

    result = TwitterResultNoError;
    return true;
}

bool TwitterAccountTask::failWithReply (const TwitterReplyJudgement& judgement)
{
    result = failureResult;
    errorCode = judgement.getErrorCode();
    errorMessage = judgement.getErrorMessage();
    return false;
}

bool TwitterAccountTask::fail (int resultCode, const juce::String& message)
{
    result = resultCode;
    errorCode = 0;
    errorMessage = message;
    return false;
}

void TwitterAccountTask::cancelRequest()
{
    connection.getTransport().cancel();
}
} // namespace twitter
