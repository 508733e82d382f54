#pragma once

#include <juce_core/juce_core.h>

namespace xTV200_ui
{
class TweetTextDisplayListener
{
public:
    virtual ~TweetTextDisplayListener() = default;

    /** The link of the tweet's URL at urlIndex was clicked; url is its
        expanded form. Message thread. */
    virtual void linkClicked (int urlIndex, const juce::String& url) = 0;
};
} // namespace xTV200_ui
