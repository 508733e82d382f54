#pragma once

#include <juce_core/juce_core.h>

namespace xTV200_twitter
{
class TwitterBrowserUrlModelListener
{
public:
    /** The page's browser should show url, or nothing when it is empty;
        called on the message thread. */
    virtual void urlChanged (const juce::String& url) = 0;
    virtual ~TwitterBrowserUrlModelListener() = default;
};
} // namespace xTV200_twitter
