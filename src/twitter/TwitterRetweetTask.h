#pragma once

#include "twitter/TwitterAccountTask.h"

namespace twitter
{
/** Retweets a tweet for the authorized account. */
class TwitterRetweetTask final : public TwitterAccountTask
{
public:
    explicit TwitterRetweetTask (TwitterConnection& connection);

    bool run() override;

    /** Input. */
    juce::String tweetId;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterRetweetTask)
};
} // namespace twitter
