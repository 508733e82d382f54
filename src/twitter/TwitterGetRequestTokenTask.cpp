#include "twitter/TwitterGetRequestTokenTask.h"

#include "twitter/TwitterConnection.h"
#include "twitter/TwitterReplyJudgement.h"
#include "twitter/TwitterResultCode.h"

namespace twitter
{
TwitterGetRequestTokenTask::TwitterGetRequestTokenTask (TwitterConnection& connectionToUse)
    : TwitterTaskBase (2, "TwitterGetRequestToken", "TwitterTaskGetRequestToken")
    , connection (connectionToUse)
{
}

bool TwitterGetRequestTokenTask::run()
{
    errorMessage = {};
    errorCode = 0;
    authorizeUrl = {};

    resetCancellationOf (connection.getTransport());

    std::string url;
    const auto response = connection.requestToken (url);

    if (response.failure == HttpFailure::notSent)
    {
        errorMessage = juce::String (response.errorText);
        result = TwitterResultErrorGetRequestToken;
        return false;
    }

    if (! response.isComplete())
    {
        errorMessage = juce::String (response.errorText);
        result = TwitterResultNetworkError;
        return false;
    }

    if (url.empty())
    {
        // The service's own reason, when its reply is an error document, says more than ours.
        const TwitterReplyJudgement judgement (connection.getSettings().dialect, response);
        const auto said = ! judgement.isSuccess() && judgement.getErrorMessage().isNotEmpty();
        errorCode = said ? judgement.getErrorCode() : 0;
        errorMessage = said ? judgement.getErrorMessage() : juce::String (failureMessage);
        result = TwitterResultErrorGetRequestToken;
        return false;
    }

    authorizeUrl = juce::String (url);
    result = TwitterResultNoError;
    return true;
}

void TwitterGetRequestTokenTask::cancelRequest()
{
    connection.getTransport().cancel();
}
} // namespace twitter
