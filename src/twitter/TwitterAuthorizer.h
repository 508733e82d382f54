#pragma once

#include "base/Singleton.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <atomic>

namespace twitter
{
class TwitterConnection;

/** Verifies the account of TwitterClient's access token with the service once
    per token: every task that acts for the account asks it first, so the
    first such task of a run makes two requests and the later ones one.

    A new or cleared token (TwitterClient's token generation changes) makes it
    verify again, as does setVerified (false). verifyAccount() runs on the
    Twitter worker thread; setVerified() may be called from any thread.
*/
class TwitterAuthorizer final : public Singleton<TwitterAuthorizer>, public juce::DeletedAtShutdown
{
public:
    TwitterAuthorizer() = default;

    /** Stops the task processor's worker first, if there is one: its tasks
        ask this object while they run. */
    ~TwitterAuthorizer() override;

    /** Worker thread: 0 at once when the current token has been verified;
        otherwise asks the service for the account with the client's token
        through connection. 0 on success (the message is then the account's
        user record as JSON), TwitterResultErrorNoAccessToken without a token,
        TwitterResultErrorFailedToVerifyAccount on any other failure (the
        message and error code say why). */
    int verifyAccount (TwitterConnection& connection);

    /** The user record, or why the last check failed. Read after verifyAccount(). */
    const juce::String& getMessage() const noexcept { return message; }

    /** The service's error code of the last failed check, else 0. */
    int getErrorCode() const noexcept { return errorCode; }

    /** true: the current token counts as verified; false: check it again. */
    void setVerified (bool verified);

    bool isVerified() const;

    /** The message when the client has no access token. */
    static constexpr const char* noAccessTokenMessage = "No access token to verify account.";

private:
    int fail (int resultCode, int serviceErrorCode, const juce::String& why);

    juce::String message;
    int errorCode = 0;

    /** The client's token generation that was verified; -1 for none. */
    std::atomic<int> verifiedGeneration{-1};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterAuthorizer)
};
} // namespace twitter
