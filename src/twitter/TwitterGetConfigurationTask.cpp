#include "twitter/TwitterGetConfigurationTask.h"

#include "base/AtoiRule.h"
#include "twitter/TwitterAuthorizer.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterJson.h"
#include "twitter/TwitterReplyJudgement.h"
#include "twitter/TwitterResultCode.h"

namespace twitter
{
TwitterGetConfigurationTask::TwitterGetConfigurationTask (TwitterConnection& connectionToUse)
    : TwitterAccountTask (connectionToUse, 9, "TwitterGetConfiguration", "TwitterTaskGetConfiguration",
                          TwitterResultErrorFailedToGetConfiguration)
{
}

bool TwitterGetConfigurationTask::run()
{
    if (connection.getSettings().dialect == TwitterDialect::v2)
        return runWithoutRequest();

    if (! beginRun())
        return false;

    const auto response = connection.getConfiguration();

    if (! isDelivered (response))
        return false;

    const TwitterReplyJudgement judgement (connection.getSettings().dialect, response);

    if (! judgement.isSuccess())
        return failWithReply (judgement);

    const auto reply = TwitterJson::parse (judgement.getReplyText());

    if (! TwitterJson::isObject (reply))
        return fail (failureResult);

    // Read as text, so that a missing or odd value counts 0 rather than failing.
    shortUrlLength = parseAtoiRule (TwitterJson::getText (reply, "short_url_length"));
    shortUrlLengthHttps = parseAtoiRule (TwitterJson::getText (reply, "short_url_length_https"));
    result = TwitterResultNoError;
    return true;
}

bool TwitterGetConfigurationTask::runWithoutRequest()
{
    errorMessage = {};
    errorCode = 0;

    if (! connection.getSettings().hasConsumerKeys())
        return fail (failureResult, TwitterConnection::missingKeysMessage);

    // As after the account check of the older service: no token, no lengths.
    if (! TwitterClient::getInstance()->hasAccessToken())
        return fail (TwitterResultErrorNoAccessToken, TwitterAuthorizer::noAccessTokenMessage);

    shortUrlLength = shortUrlLengthHttps = TwitterConnection::v2ShortUrlLength;
    result = TwitterResultNoError;
    return true;
}
} // namespace twitter
