#pragma once

#include <juce_core/juce_core.h>

namespace twitter
{
/** Judges a reply of the service's API 2 with the outcome TwitterReplyAnalyzer
    gives for API 1.1, so that whatever reads the outcome needs to know
    nothing of the dialect.

    Success: a JSON object that is not an error document; an object with
    "data" succeeds even when "errors" lists partial errors beside it (a
    tweet's author that could not be found, say).

    Failure:
    - not a JSON object: code -1, no message;
    - "errors" as a text: code -2 and that text;
    - "errors" as an array (and no "data"): the code and message of its last
      object element read, the walk stopping at the first element that is not
      an object;
    - a problem document (RFC 7807: an object without "data" and "errors"
      that has any of "title", "detail", "type", "status"): its code and
      message as an element of "errors" gives them.

    An element's code is its "code" when it has one, else the API 1.1 code of
    the same fault: 88 when rate-limited (status 429 or a usage cap), 32 when
    not authenticated (status 401), 453 when the access level does not allow
    the request, 144 when the tweet is not found, 187 for a duplicate tweet;
    else its HTTP status, else -1. Its message is its "message", else "detail",
    else "title".
*/
class TwitterV2ReplyAnalyzer
{
public:
    explicit TwitterV2ReplyAnalyzer (const juce::String& replyText);
    virtual ~TwitterV2ReplyAnalyzer() = default;

    bool isSuccess() const noexcept { return success; }
    int getErrorCode() const noexcept { return errorCode; }
    const juce::String& getErrorMessage() const noexcept { return errorMessage; }

    /** The API 1.1 code of one error element or problem document (see above). */
    static int getErrorCodeOf (const juce::var& error);

    /** The message of one error element or problem document (see above). */
    static juce::String getErrorMessageOf (const juce::var& error);

    /** True for an RFC 7807 problem document (see above). */
    static bool isProblemDocument (const juce::var& reply);

private:
    void readErrors (const juce::var& errors);

    bool success = false;
    int errorCode = -1;
    juce::String errorMessage;
};
} // namespace twitter
