#pragma once

#include "twitter/HttpResponse.h"
#include "twitter/TwitterServiceSettings.h"

#include <juce_core/juce_core.h>

namespace twitter
{
/** The outcome of one completed API reply, read with the analyser of the
    dialect that asked for it, so that a task need not know the dialect.

    A rate-limited reply fails like any error reply, and its message also says
    from when the service takes requests again. In today's dialect a reply
    under an HTTP status outside 200 to 299 fails too, whatever its body:
    its code is then the status.
*/
class TwitterReplyJudgement final
{
public:
    TwitterReplyJudgement (TwitterDialect dialect, const HttpResponse& response);

    bool isSuccess() const noexcept { return success; }
    int getErrorCode() const noexcept { return errorCode; }
    const juce::String& getErrorMessage() const noexcept { return errorMessage; }

    /** The body as the tasks read it (see toReplyText()). */
    const juce::String& getReplyText() const noexcept { return replyText; }

    /** The body as text: UTF-8 when it is valid UTF-8, else each byte one character. */
    static juce::String toReplyText (const std::string& body);

    /** 200 to 299. */
    static bool isSuccessStatus (long status) noexcept;

private:
    void failOnStatus (long status);

    juce::String replyText;
    bool success = false;
    int errorCode = 0;
    juce::String errorMessage;
};
} // namespace twitter
