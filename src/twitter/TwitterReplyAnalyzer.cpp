#include "twitter/TwitterReplyAnalyzer.h"

#include "base/AtoiRule.h"
#include "twitter/TwitterJson.h"

namespace twitter
{
TwitterReplyAnalyzer::TwitterReplyAnalyzer (const juce::String& replyText)
{
    const auto reply = TwitterJson::parse (replyText);

    if (! TwitterJson::isObject (reply))
        return;

    if (! reply.hasProperty ("errors"))
    {
        success = true;
        errorCode = 0;
        return;
    }

    readErrors (reply["errors"]);
}

void TwitterReplyAnalyzer::readErrors (const juce::var& errors)
{
    if (errors.isString())
    {
        errorMessage = errors.toString();
        errorCode = -2;
        return;
    }

    if (const auto* elements = errors.getArray())
    {
        for (const auto& element : *elements)
        {
            if (! TwitterJson::isObject (element))
                break;

            if (const auto code = TwitterJson::getText (element, "code"); code.isNotEmpty())
                errorCode = parseAtoiRule (code);

            errorMessage = TwitterJson::getText (element, "message");
        }
    }
}
} // namespace twitter
