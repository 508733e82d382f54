#include "twitter/TwitterGetAccessTokenTask.h"

#include "twitter/OAuthTokenReply.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterReplyJudgement.h"
#include "twitter/TwitterResultCode.h"

namespace twitter
{
TwitterGetAccessTokenTask::TwitterGetAccessTokenTask (TwitterConnection& connectionToUse)
    : TwitterTaskBase (3, "TwitterGetAccessToken", "TwitterTaskGetAccessToken")
    , connection (connectionToUse)
{
}

bool TwitterGetAccessTokenTask::run()
{
    errorMessage = {};
    errorCode = 0;
    tokenKey = tokenSecret = userId = screenName = {};

    if (pin.trim().isEmpty())
    {
        result = TwitterResultErrorPinIsEmpty;
        return false;
    }

    resetCancellationOf (connection.getTransport());

    connection.getSigner().setVerifier (pin.trim().toStdString());
    const auto response = connection.accessToken();

    if (response.failure == HttpFailure::notSent)
        return fail (0, juce::String (response.errorText));

    if (! response.isComplete())
    {
        errorMessage = juce::String (response.errorText);
        result = TwitterResultNetworkError;
        return false;
    }

    // Only a token the reply itself carries counts: after a refusal the
    // signer still holds the request token, which is no access token.
    OAuthTokenReply reply;

    if (response.status < 200 || response.status >= 300 || ! reply.parse (response.body))
    {
        const TwitterReplyJudgement judgement (connection.getSettings().dialect, response);
        const auto said = ! judgement.isSuccess() && judgement.getErrorMessage().isNotEmpty();
        if (said)
            return fail (judgement.getErrorCode(), judgement.getErrorMessage());

        // An XML error document (older services) counts as the service's error 1.
        const auto isXmlDocument = juce::parseXML (judgement.getReplyText()) != nullptr;
        return fail (isXmlDocument ? 1 : 0, {});
    }

    tokenKey = juce::String::fromUTF8 (reply.tokenKey.c_str());
    tokenSecret = juce::String::fromUTF8 (reply.tokenSecret.c_str());
    userId = juce::String::fromUTF8 (reply.userId.c_str());
    screenName = juce::String::fromUTF8 (reply.screenName.c_str());
    result = TwitterResultNoError;
    return true;
}

bool TwitterGetAccessTokenTask::fail (int serviceErrorCode, const juce::String& why)
{
    errorCode = serviceErrorCode;
    errorMessage = why.isNotEmpty() ? why : juce::String (failureMessage);
    result = TwitterResultErrorGetAccessToken;
    return false;
}

void TwitterGetAccessTokenTask::cancelRequest()
{
    connection.getTransport().cancel();
}
} // namespace twitter
