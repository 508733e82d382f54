#pragma once

#include "twitter/TwitterAccountTask.h"

namespace twitter
{
/** Deletes one of the authorized account's tweets. */
class TwitterDeleteTweetTask final : public TwitterAccountTask
{
public:
    explicit TwitterDeleteTweetTask (TwitterConnection& connection);

    bool run() override;

    /** Input. */
    juce::String tweetId;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterDeleteTweetTask)
};
} // namespace twitter
