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
    TwitterJson::readErrors (errors, errorCode, errorMessage,
                             [this] (const juce::var& element)
                             {
                                 if (const auto code = TwitterJson::getText (element, "code");
                                     code.isNotEmpty())
                                     errorCode = parseAtoiRule (code);

                                 errorMessage = TwitterJson::getText (element, "message");
                             });
}
} // namespace twitter
