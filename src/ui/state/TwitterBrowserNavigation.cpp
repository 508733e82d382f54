#include "ui/state/TwitterBrowserNavigation.h"

namespace xTV200_ui
{
juce::String TwitterBrowserNavigation::getScheme (const juce::String& url)
{
    const auto trimmed = url.trimStart();
    const auto colon = trimmed.indexOfChar (':');
    return colon < 0 ? juce::String() : trimmed.substring (0, colon).toLowerCase();
}

bool TwitterBrowserNavigation::mayLoad (const juce::String& url, const juce::String& requested)
{
    const auto scheme = getScheme (url);

    if (scheme == "file" || scheme.length() == 1)
        return false;

    if (scheme == "data" || scheme == "javascript")
        return url == requested;

    return true;
}

bool TwitterBrowserNavigation::isShownInUrlField (const juce::String& url)
{
    return url.isNotEmpty() && url != "about:blank" && getScheme (url) != "javascript";
}
} // namespace xTV200_ui
