#include "twitter/TwitterAuthorizer.h"

#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterJson.h"
#include "twitter/TwitterReplyJudgement.h"
#include "twitter/TwitterResultCode.h"
#include "twitter/TwitterTaskProcessor.h"

namespace twitter
{
namespace
{
int getTokenGeneration()
{
    return TwitterClient::getInstance()->getAccessTokenGeneration();
}

/** The account's id in a verified user record of either dialect. */
juce::String findUserId (const juce::String& userRecord)
{
    const auto reply = TwitterJson::parse (userRecord);
    const auto data = reply.getProperty ("data", {});

    if (TwitterJson::isObject (data))
        return TwitterJson::getText (data, "id");

    return TwitterJson::getText (reply, "id_str");
}
} // namespace

TwitterAuthorizer::~TwitterAuthorizer()
{
    if (auto* processor = TwitterTaskProcessor::getInstanceWithoutCreating())
        processor->stopWorker();
}

int TwitterAuthorizer::verifyAccount (TwitterConnection& connection)
{
    if (isVerified())
        return TwitterResultNoError;

    message = {};
    errorCode = 0;
    auto* client = TwitterClient::getInstance();
    // Read before the token, so that a token changed meanwhile is checked again next time.
    const auto generation = client->getAccessTokenGeneration();
    const auto key = client->getAccessTokenKey();
    const auto secret = client->getAccessTokenSecret();

    if (key.isEmpty() || secret.isEmpty())
        return fail (TwitterResultErrorNoAccessToken, 0, noAccessTokenMessage);

    connection.setAccessToken (key.toStdString(), secret.toStdString());
    const auto response = connection.verifyCredentials();

    if (! response.isComplete())
        return fail (TwitterResultErrorFailedToVerifyAccount, 0, juce::String (response.errorText));

    const TwitterReplyJudgement judgement (connection.getSettings().dialect, response);

    if (! judgement.isSuccess())
        return fail (TwitterResultErrorFailedToVerifyAccount, judgement.getErrorCode(),
                     judgement.getErrorMessage());

    message = judgement.getReplyText();

    // A v2 retweet names the own user id in its path.
    if (const auto userId = findUserId (message); userId.isNotEmpty())
        connection.setUserId (userId.toStdString());

    verifiedGeneration = generation;
    return TwitterResultNoError;
}

void TwitterAuthorizer::setVerified (bool verified)
{
    verifiedGeneration = verified ? getTokenGeneration() : -1;
}

bool TwitterAuthorizer::isVerified() const
{
    return verifiedGeneration == getTokenGeneration();
}

int TwitterAuthorizer::fail (int resultCode, int serviceErrorCode, const juce::String& why)
{
    errorCode = serviceErrorCode;
    message = why;
    return resultCode;
}
} // namespace twitter
