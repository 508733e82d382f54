#include "ui/TwitterWebBrowserComponent.h"

#include <dlfcn.h>

namespace xTV200_ui
{
namespace
{
/** Keeps the web engine's libraries in the process until it ends. The
    framework opens them when the first browser is made and closes them at
    shutdown, while threads the libraries started may still run their code: a
    thread that wakes after the close jumps into unmapped memory. A library
    marked "no delete" stays mapped whatever closes it.
*/
void keepWebEngineLibrariesLoaded()
{
    for (auto* name : { "libwebkit2gtk-4.0.so", "libgtk-3.so" })
        dlopen (name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
} // namespace

TwitterWebBrowserComponent::TwitterWebBrowserComponent (Callbacks callbacksToUse)
    : juce::WebBrowserComponent (juce::WebBrowserComponent::Options{})
    , callbacks (std::move (callbacksToUse))
{
    setName ("browser page");
    keepWebEngineLibrariesLoaded();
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
