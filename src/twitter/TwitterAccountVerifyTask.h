#pragma once

#include "twitter/TwitterTaskBase.h"

namespace twitter
{
class TwitterConnection;

/** Checks the account afresh and reads its name, screen name and user id.

    On success the error message holds the account's user record (JSON), as
    the authorizer got it. The connection must outlive the task; it is used
    on the worker thread only while the task runs.
*/
class TwitterAccountVerifyTask final : public TwitterTaskBase
{
public:
    explicit TwitterAccountVerifyTask (TwitterConnection& connection);

    bool run() override;

    /** Outputs, read after the change message. */
    juce::String name, screenName, userId;

private:
    void cancelRequest() override;

    TwitterConnection& connection;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterAccountVerifyTask)
};
} // namespace twitter
