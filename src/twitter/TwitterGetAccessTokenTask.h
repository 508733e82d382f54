#pragma once

#include "twitter/TwitterTaskBase.h"

namespace twitter
{
class TwitterConnection;

/** The last step of the PIN authorization: exchanges the request token that
    TwitterGetRequestTokenTask left in the connection and the PIN the user
    read for the access token. Storing it is the caller's business
    (TwitterClient::setAccessToken). The connection must outlive the task.
*/
class TwitterGetAccessTokenTask final : public TwitterTaskBase
{
public:
    explicit TwitterGetAccessTokenTask (TwitterConnection& connection);

    bool run() override;

    /** Input, set before the task is added. */
    juce::String pin;

    /** Outputs, read after the change message. The token is a secret. */
    juce::String tokenKey, tokenSecret;
    /** The account the reply names, when it names one. */
    juce::String userId, screenName;

    static constexpr const char* failureMessage = "Failed to get access token.";

private:
    bool fail (int serviceErrorCode, const juce::String& why);
    void cancelRequest() override;

    TwitterConnection& connection;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterGetAccessTokenTask)
};
} // namespace twitter
