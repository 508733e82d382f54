#include "twitter/TwitterV2ReplyAnalyzer.h"

#include "base/AtoiRule.h"
#include "twitter/TwitterJson.h"

namespace twitter
{
namespace
{
// The API 1.1 codes the tasks and their callers already know.
constexpr int rateLimitExceeded = 88;
constexpr int couldNotAuthenticate = 32;
constexpr int accessLevelForbids = 453;
constexpr int noStatusFound = 144;
constexpr int duplicateStatus = 187;
} // namespace

TwitterV2ReplyAnalyzer::TwitterV2ReplyAnalyzer (const juce::String& replyText)
{
    const auto reply = TwitterJson::parse (replyText);

    if (! TwitterJson::isObject (reply))
        return;

    if (isProblemDocument (reply))
    {
        errorCode = getErrorCodeOf (reply);
        errorMessage = getErrorMessageOf (reply);
        return;
    }

    if (! reply.hasProperty ("errors") || reply.hasProperty ("data"))
    {
        success = true;
        errorCode = 0;
        return;
    }

    readErrors (reply["errors"]);
}

void TwitterV2ReplyAnalyzer::readErrors (const juce::var& errors)
{
    TwitterJson::readErrors (errors, errorCode, errorMessage,
                             [this] (const juce::var& element)
                             {
                                 errorCode = getErrorCodeOf (element);
                                 errorMessage = getErrorMessageOf (element);
                             });
}

bool TwitterV2ReplyAnalyzer::isProblemDocument (const juce::var& reply)
{
    if (! TwitterJson::isObject (reply) || reply.hasProperty ("data") || reply.hasProperty ("errors"))
        return false;

    // Every member of a problem document is optional; a success never has any of these.
    for (const auto* name : {"title", "detail", "type", "status"})
        if (reply.hasProperty (name))
            return true;

    return false;
}

int TwitterV2ReplyAnalyzer::getErrorCodeOf (const juce::var& error)
{
    if (const auto code = TwitterJson::getText (error, "code"); code.isNotEmpty())
        return parseAtoiRule (code);

    const auto type = TwitterJson::getText (error, "type");
    const auto status = parseAtoiRule (TwitterJson::getText (error, "status"));
    const auto detail = TwitterJson::getText (error, "detail");

    if (status == 429 || type.endsWith ("/usage-capped") || type.endsWith ("/rate-limit-exceeded"))
        return rateLimitExceeded;

    if (status == 401)
        return couldNotAuthenticate;

    if (type.endsWith ("/client-forbidden"))
        return accessLevelForbids;

    if (type.endsWith ("/resource-not-found"))
        return noStatusFound;

    if (detail.containsIgnoreCase ("duplicate content"))
        return duplicateStatus;

    return status > 0 ? status : -1;
}

juce::String TwitterV2ReplyAnalyzer::getErrorMessageOf (const juce::var& error)
{
    for (const auto* name : {"message", "detail", "title"})
        if (const auto text = TwitterJson::getText (error, name); text.isNotEmpty())
            return text;

    return {};
}
} // namespace twitter
