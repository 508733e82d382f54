#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace xTV200_ui
{
class TwitterWebBrowserComponent;

/** The small browser of the Twitter page: back, forward, reload, the address
    shown and a button that opens it in the system's browser, over the page.

    The web engine exists only while a page is shown (showUrl() makes it,
    showBlank() ends it): the framework's engine keeps a core busy for as
    long as it lives. Local files are never opened, and neither are scripts
    or inline documents a page goes to on its own; a page that cannot be
    loaded, or is refused, leaves a plain message in place of the page.
    Message thread only.
*/
class TwitterBrowserComponent final : public juce::Component, private juce::Button::Listener
{
public:
    TwitterBrowserComponent();
    ~TwitterBrowserComponent() override;

    /** Shows the page at url, making the engine when there is none. */
    void showUrl (const juce::String& url);

    /** Shows nothing and ends the engine. */
    void showBlank();

    bool hasPage() const noexcept { return page != nullptr; }
    const juce::String& getCurrentUrl() const noexcept { return currentUrl; }
    juce::String getShownUrl() const { return urlField.getText(); }
    const juce::TextEditor& getUrlField() const noexcept { return urlField; }

    /** The last page the engine finished loading; empty after showBlank(). */
    const juce::String& getLoadedUrl() const noexcept { return loadedUrl; }

    /** The last address that was not opened; empty after showBlank(). */
    const juce::String& getRefusedUrl() const noexcept { return refusedUrl; }

    /** The message shown in place of the page; empty while there is none. */
    juce::String getMessage() const { return message.isVisible() ? message.getText() : juce::String(); }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    bool mayLoad (const juce::String& url);
    void noteUrl (const juce::String& url);
    void pageFinished (const juce::String& url);
    void pageFailed (const juce::String& error);
    void showMessage (const juce::String& text);
    void buttonClicked (juce::Button* button) override;
    bool isNavigable() const;

    juce::TextEditor urlField{"new text editor"};
    juce::ImageButton backButton{"new button"}, forwardButton{"new button"}, reloadButton{"new button"},
        openButton{"new button"};
    juce::Label message{"browser message"};
    std::unique_ptr<TwitterWebBrowserComponent> page;

    juce::String currentUrl;
    juce::String requestedUrl;
    juce::String loadedUrl;
    juce::String refusedUrl;
    /** The engine reported the navigation in progress as failed; it still
        reports that navigation as finished afterwards. */
    bool loadFailed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterBrowserComponent)
};
} // namespace xTV200_ui
