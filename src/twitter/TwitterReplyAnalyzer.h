#pragma once

#include <juce_core/juce_core.h>

namespace twitter
{
/** Judges a reply of the service's API 1.1: a success, or an error with the
    service's error code and message.

    A reply that is not a JSON object fails with code -1 and no message; an
    object without "errors" succeeds, whatever else it holds; "errors" as a
    text fails with code -2 and that text; "errors" as an array fails with the
    "code" and "message" of its last object element read (the walk stops at
    the first element that is not an object). Any other "errors" value fails
    with code -1 and no message.
*/
class TwitterReplyAnalyzer
{
public:
    explicit TwitterReplyAnalyzer (const juce::String& replyText);
    virtual ~TwitterReplyAnalyzer() = default;

    bool isSuccess() const noexcept { return success; }
    int getErrorCode() const noexcept { return errorCode; }
    const juce::String& getErrorMessage() const noexcept { return errorMessage; }

private:
    void readErrors (const juce::var& errors);

    bool success = false;
    int errorCode = -1;
    juce::String errorMessage;
};
} // namespace twitter
