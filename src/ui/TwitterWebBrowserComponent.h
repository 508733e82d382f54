#pragma once

// Included only by the sources that are compiled with the framework's web
// browser switched on (see src/CMakeLists.txt).
#include <juce_gui_extra/juce_gui_extra.h>

#include <functional>

namespace xTV200_ui
{
/** The web engine of the Twitter page's browser: passes the engine's
    questions and reports to its owner. Each one runs a helper process, and
    the framework's reader thread for it keeps a core busy, so the owner makes
    one only while there is a page to show. Message thread only.
*/
class TwitterWebBrowserComponent final : public juce::WebBrowserComponent
{
public:
    struct Callbacks
    {
        /** Whether the page may go to the URL. */
        std::function<bool (const juce::String& url)> mayLoad;
        std::function<void (const juce::String& url)> finishedLoading;
        /** The engine's error text of a page that could not be loaded. */
        std::function<void (const juce::String& error)> failed;
    };

    explicit TwitterWebBrowserComponent (Callbacks callbacksToUse);

    bool pageAboutToLoad (const juce::String& newUrl) override;
    void pageFinishedLoading (const juce::String& url) override;

    /** Reports the error instead of letting the framework show it as an
        inline document. */
    bool pageLoadHadNetworkError (const juce::String& errorInfo) override;

    /** Links that ask for a new window open in this one. */
    void newWindowAttemptingToLoad (const juce::String& newUrl) override;

private:
    Callbacks callbacks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterWebBrowserComponent)
};
} // namespace xTV200_ui
