#include "twitter/TwitterReplyJudgement.h"

#include "twitter/TwitterJson.h"
#include "twitter/TwitterRateLimit.h"
#include "twitter/TwitterReplyAnalyzer.h"
#include "twitter/TwitterV2ReplyAnalyzer.h"

namespace twitter
{
namespace
{
template <typename Analyzer>
void judge (const juce::String& replyText, bool& success, int& errorCode, juce::String& errorMessage)
{
    const Analyzer analyzer (replyText);
    success = analyzer.isSuccess();
    errorCode = success ? 0 : analyzer.getErrorCode();
    errorMessage = success ? juce::String() : analyzer.getErrorMessage();
}
} // namespace

TwitterReplyJudgement::TwitterReplyJudgement (TwitterDialect dialect, const HttpResponse& response)
    : replyText (toReplyText (response.body))
{
    if (dialect == TwitterDialect::v2)
        judge<TwitterV2ReplyAnalyzer> (replyText, success, errorCode, errorMessage);
    else
        judge<TwitterReplyAnalyzer> (replyText, success, errorCode, errorMessage);

    if (dialect == TwitterDialect::v2 && success && ! isSuccessStatus (response.status))
        failOnStatus (response.status);

    if (! TwitterRateLimit::isRateLimited (response))
        return;

    // Whatever the body said, a 429 is no success; the user wants to know when to try again.
    success = false;

    if (errorCode == 0 || errorCode == -1)
        errorCode = 88;

    const auto resetTime = TwitterRateLimit::getResetTimeText (response);
    const auto advice =
        resetTime.isNotEmpty() ? "try again after " + resetTime + "." : juce::String ("try again later.");
    const auto said = errorMessage.trim().trimCharactersAtEnd (".");
    errorMessage = (said.isNotEmpty() ? said : juce::String ("Rate limited")) + "; " + advice;
}

bool TwitterReplyJudgement::isSuccessStatus (long status) noexcept
{
    return status >= 200 && status <= 299;
}

void TwitterReplyJudgement::failOnStatus (long status)
{
    // Today's service answers every failure with an error document; a body
    // that reads as none under a failing status (from a proxy in between,
    // say) is still no success.
    success = false;
    errorCode = static_cast<int> (status);
    errorMessage = TwitterV2ReplyAnalyzer::getErrorMessageOf (TwitterJson::parse (replyText));

    if (errorMessage.isEmpty())
        errorMessage = "The service answered with HTTP status " + juce::String (status) + ".";
}

juce::String TwitterReplyJudgement::toReplyText (const std::string& body)
{
    // The service sends UTF-8; other bytes are taken one character each, so
    // that no reply is lost, only its odd characters.
    if (juce::CharPointer_UTF8::isValidString (body.data(), static_cast<int> (body.size())))
        return juce::String::fromUTF8 (body.data(), static_cast<int> (body.size()));

    juce::String text;
    text.preallocateBytes (body.size() * 2);

    for (const auto byte : body)
        text += static_cast<juce::juce_wchar> (static_cast<unsigned char> (byte));

    return text;
}
} // namespace twitter
