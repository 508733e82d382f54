#pragma once

#include "twitter/TwitterAccountTask.h"

namespace twitter
{
/** Asks the service how many characters a link counts in a tweet. Under v2,
    which has no such request, every link counts
    TwitterConnection::v2ShortUrlLength characters: the task then succeeds
    with that, without a request, once the client has an access token. */
class TwitterGetConfigurationTask final : public TwitterAccountTask
{
public:
    explicit TwitterGetConfigurationTask (TwitterConnection& connection);

    bool run() override;

    /** Outputs: the length of an http and of an https link. */
    int shortUrlLength = 22;
    int shortUrlLengthHttps = 23;

private:
    bool runWithoutRequest();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterGetConfigurationTask)
};
} // namespace twitter
