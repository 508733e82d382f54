#include "twitter/TwitterAccountVerifyTask.h"

#include "twitter/TwitterAuthorizer.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterJson.h"
#include "twitter/TwitterResultCode.h"

namespace twitter
{
TwitterAccountVerifyTask::TwitterAccountVerifyTask (TwitterConnection& connectionToUse)
    : TwitterTaskBase (1, "TwitterAccountVerify", "TwitterTaskAccountVerify")
    , connection (connectionToUse)
{
}

bool TwitterAccountVerifyTask::run()
{
    errorMessage = {};
    errorCode = 0;
    name = screenName = userId = {};

    resetCancellationOf (connection.getTransport());

    // As for the other tasks that act for the account: the keys come first,
    // since without them no account can be authorized either.
    if (! connection.getSettings().hasConsumerKeys())
    {
        result = TwitterResultErrorFailedToVerifyAccount;
        errorMessage = TwitterConnection::missingKeysMessage;
        return false;
    }

    auto* authorizer = TwitterAuthorizer::getInstance();
    authorizer->setVerified (false);

    if (const auto code = authorizer->verifyAccount (connection); code != TwitterResultNoError)
    {
        result = code;
        errorCode = authorizer->getErrorCode();
        errorMessage = authorizer->getMessage();
        return false;
    }

    const auto userRecord = authorizer->getMessage();
    const auto reply = TwitterJson::parse (userRecord);
    // The v2 reply wraps the record in "data" and calls the screen name "username".
    const auto data = reply.getProperty ("data", {});
    const auto isV2 = TwitterJson::isObject (data);
    const auto& user = isV2 ? data : reply;

    if (userRecord.isEmpty() || ! TwitterJson::isObject (user))
    {
        result = TwitterResultErrorEmptyAccountInformation;
        return false;
    }

    name = TwitterJson::getText (user, "name");
    userId = TwitterJson::getText (user, isV2 ? "id" : "id_str");
    screenName = TwitterJson::getText (user, isV2 ? "username" : "screen_name");
    errorMessage = userRecord;
    result = TwitterResultNoError;
    return true;
}

void TwitterAccountVerifyTask::cancelRequest()
{
    connection.getTransport().cancel();
}
} // namespace twitter
