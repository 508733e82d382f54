/*
 * Drives a web engine that exists only on demand, below a fixed toolbar of address field and four
 * picture buttons, and puts a label message in its place when a page is refused or fails. showUrl
 * records the address as requested, checks it through mayLoad, then makes the engine if there is
 * none and navigates; the engine calls back through three lambdas into mayLoad, pageFinished and
 * pageFailed. The four address strings are state shared by these callbacks, and loadFailed carries
 * a failure over to the "finished" report that follows it. showBlank destroys the engine and
 * clears every address.
 */
#include "ui/TwitterBrowserComponent.h"

#include "base/LocalizedText.h"
#include "ui/FontLibrary.h"
#include "ui/PictureButton.h"
#include "ui/TwitterWebBrowserComponent.h"
#include "ui/state/TwitterBrowserNavigation.h"

#include <TolmVESKPictures.h>

namespace xTV200_ui
{
namespace
{
// Gives the button its picture through PictureButton and a localized tooltip looked up by key.
void setUpButton (juce::ImageButton& button, const void* picture, int pictureSize, const char* tooltipKey)
{
    PictureButton::setPicture (button, picture, pictureSize);
    button.setTooltip (getLocalizedText (tooltipKey));
}
} // namespace

TwitterBrowserComponent::TwitterBrowserComponent()
    : juce::Component ("browser")
{
    urlField.setMultiLine (false);
    urlField.setReadOnly (true);
    urlField.setCaretVisible (false);
    urlField.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff9f9f9f));
    urlField.setFont (FontLibrary::getInstance()->getFont ("TwitterWebBrowserUrlDisplay"));
    // The field is only 16 high: the editor's usual top indent would push the
    // line's descenders (and an underscore) out of sight.
    urlField.setIndents (urlField.getLeftIndent(), 0);
    addAndMakeVisible (urlField);

    using namespace TolmVESKPictures;
    setUpButton (backButton, BrowserBack_png, BrowserBack_pngSize, "TooltipBrowserBack");
    setUpButton (forwardButton, BrowserForward_png, BrowserForward_pngSize, "TooltipBrowserForward");
    setUpButton (reloadButton, BrowserReload_png, BrowserReload_pngSize, "TooltipBrowserRefresh");
    setUpButton (openButton, BrowserOpenInBrowser_png, BrowserOpenInBrowser_pngSize,
                 "TooltipBrowserOpenInBrowser");

    for (auto* button : {&backButton, &forwardButton, &reloadButton, &openButton})
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }

    message.setJustificationType (juce::Justification::centred);
    message.setColour (juce::Label::textColourId, juce::Colour (0xffe8e0d8));
    addChildComponent (message);

    setSize (600, 400);
}

TwitterBrowserComponent::~TwitterBrowserComponent() = default;

void TwitterBrowserComponent::showUrl (const juce::String& url)
{
    message.setVisible (false);
    refusedUrl.clear();
    // requestedUrl is set before mayLoad runs, because the navigation rules judge each address
    // against it; the field shows url only when the rules allow it to be displayed, and is emptied
    // otherwise.
    requestedUrl = url;
    currentUrl = url;
    urlField.setText (TwitterBrowserNavigation::isShownInUrlField (url) ? url : juce::String(), false);

    if (! mayLoad (url))
    {
        // A refused address also drops any engine, leaving only the refusal message that mayLoad
        // put up.
        page.reset();
        return;
    }

    if (page == nullptr)
    {
        // The callbacks capture this; the engine is held in a member, so it is destroyed no later
        // than this component.
        page = std::make_unique<TwitterWebBrowserComponent> (TwitterWebBrowserComponent::Callbacks{
            [this] (const juce::String& address) { return mayLoad (address); },
            [this] (const juce::String& address) { pageFinished (address); },
            [this] (const juce::String& error) { pageFailed (error); }});
        addAndMakeVisible (*page);
        // A new engine was not there at the last layout, so resized() gives it its place below the
        // toolbar now.
        resized();
    }

    // Shown again in case an earlier message had hidden it.
    page->setVisible (true);
    page->goToURL (url);
}

void TwitterBrowserComponent::showBlank()
{
    page.reset();
    message.setVisible (false);
    currentUrl.clear();
    requestedUrl.clear();
    loadedUrl.clear();
    refusedUrl.clear();
    urlField.clear();
}

// Runs for showUrl's own address and for each address the engine asks about; a refusal records the
// address, covers the page with a message and returns false, while an acceptance clears loadFailed
// so the new navigation starts without the old failure.
bool TwitterBrowserComponent::mayLoad (const juce::String& url)
{
    if (! TwitterBrowserNavigation::mayLoad (url, requestedUrl))
    {
        refusedUrl = url;
        showMessage (getLocalizedText ("TwitterBrowserPageRefused"));
        return false;
    }

    loadFailed = false;
    noteUrl (url);
    return true;
}

void TwitterBrowserComponent::noteUrl (const juce::String& url)
{
    // Addresses the rules keep out of the field leave currentUrl and the field at the last shown
    // address.
    if (! TwitterBrowserNavigation::isShownInUrlField (url))
        return;

    currentUrl = url;
    urlField.setText (url, false);
}

void TwitterBrowserComponent::pageFailed (const juce::String& error)
{
    loadFailed = true;
    showMessage (getLocalizedText ("TwitterBrowserPageFailed") + "\n" + error);
}

void TwitterBrowserComponent::pageFinished (const juce::String& url)
{
    noteUrl (url);

    // The engine ends a failed navigation with "finished" too, after its
    // failure: the message stays until the next navigation starts.
    if (loadFailed)
        return;

    // loadedUrl moves only when a navigation completes without a failure, and the page comes back
    // over any earlier message.
    loadedUrl = url;
    message.setVisible (false);

    if (page != nullptr)
        page->setVisible (true);
}

void TwitterBrowserComponent::showMessage (const juce::String& text)
{
    // The engine's window lies above everything drawn here, so it is hidden
    // while the message shows.
    if (page != nullptr)
        page->setVisible (false);

    message.setText (text, juce::dontSendNotification);
    message.setVisible (true);
}

bool TwitterBrowserComponent::isNavigable() const
{
    // Back, forward and reload need an engine and a real address; an empty address or about:blank
    // leaves nothing to navigate in.
    return page != nullptr && currentUrl.isNotEmpty() && currentUrl != "about:blank";
}

void TwitterBrowserComponent::buttonClicked (juce::Button* button)
{
    if (button == &openButton)
    {
        // Works without an engine, from currentUrl; a malformed address or a file: address is
        // never handed to the system browser.
        if (const juce::URL url (currentUrl); url.isWellFormed() && ! currentUrl.startsWithIgnoreCase ("file:"))
            url.launchInDefaultBrowser();
        return;
    }

    if (! isNavigable())
        return;

    if (button == &backButton)
        page->goBack();
    else if (button == &forwardButton)
        page->goForward();
    else if (button == &reloadButton)
        page->refresh();
}

void TwitterBrowserComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1c1212));
}

void TwitterBrowserComponent::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // The toolbar takes the top 28 pixels, and the page and message share the rest; at a width of
    // 600 the address field is 448 wide from x 104 and the open button sits at x 567.
    urlField.setBounds (104, 6, w - 152, 16);
    backButton.setBounds (13, 6, 21, 17);
    forwardButton.setBounds (41, 6, 21, 17);
    reloadButton.setBounds (72, 5, 21, 17);
    openButton.setBounds (w - 33, 4, 22, 17);
    message.setBounds (16, 28, w - 32, h - 28);

    if (page != nullptr)
        page->setBounds (0, 28, w, h - 28);
}
} // namespace xTV200_ui
