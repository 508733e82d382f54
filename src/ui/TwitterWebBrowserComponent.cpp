#include "ui/TwitterWebBrowserComponent.h"

namespace xTV200_ui
{
TwitterWebBrowserComponent::TwitterWebBrowserComponent (Callbacks callbacksToUse)
    : juce::WebBrowserComponent (juce::WebBrowserComponent::Options{})
    , callbacks (std::move (callbacksToUse))
{
    setName ("browser page");
}

bool TwitterWebBrowserComponent::pageAboutToLoad (const juce::String& newUrl)
{
    return callbacks.mayLoad (newUrl);
}

void TwitterWebBrowserComponent::pageFinishedLoading (const juce::String& url)
{
    callbacks.finishedLoading (url);
}

bool TwitterWebBrowserComponent::pageLoadHadNetworkError (const juce::String& errorInfo)
{
    callbacks.failed (errorInfo);
    return false;
}

void TwitterWebBrowserComponent::newWindowAttemptingToLoad (const juce::String& newUrl)
{
    if (callbacks.mayLoad (newUrl))
        goToURL (newUrl);
}
} // namespace xTV200_ui
