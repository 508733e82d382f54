#pragma once

#include "twitter/TwitterTaskBase.h"

namespace twitter
{
class TwitterConnection;

/** The first step of the PIN authorization: asks for a request token, which
    stays in the connection's signer for TwitterGetAccessTokenTask, and gives
    the address of the page on which the user grants access and reads the PIN.
    The connection must outlive the task.
*/
class TwitterGetRequestTokenTask final : public TwitterTaskBase
{
public:
    explicit TwitterGetRequestTokenTask (TwitterConnection& connection);

    bool run() override;

    /** Output, read after the change message. */
    juce::String authorizeUrl;

    static constexpr const char* failureMessage = "Failed to get request token.";

private:
    void cancelRequest() override;

    TwitterConnection& connection;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterGetRequestTokenTask)
};
} // namespace twitter
