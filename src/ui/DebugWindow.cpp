#include "ui/DebugWindow.h"

#include "app/PreferenceKeys.h"
#include "base/LocalizedText.h"
#include "ui/DebugContentComponent.h"
#include "ui/DebugWindowManager.h"
#include "ui/WindowBoundsPreferences.h"

#include <TolmVESKPictures.h>

namespace xTV200_ui
{
using namespace xTV200_preferences;

namespace
{
const WindowBoundsPreferences
    debugWindowBounds ({PreferenceKeys::DebugWindowPositionX, PreferenceKeys::DebugWindowPositionY,
                        PreferenceKeys::DebugWindowWidth, PreferenceKeys::DebugWindowHeight});
} // namespace

DebugWindow::DebugWindow()
    : juce::DocumentWindow (getLocalizedText ("DebugWindowTitle"), juce::Colours::white,
                            juce::DocumentWindow::closeButton, true)
{
    // The native title bar first, so that fitting the content gives the
    // window exactly the content's size.
    setUsingNativeTitleBar (true);
    setContentOwned (new DebugContentComponent(), true);
    setResizable (true, false);
    setResizeLimits (400, 250, 10000, 10000);

    if (debugWindowBounds.restore (*this))
        rememberBounds();

    setIcon (juce::ImageCache::getFromMemory (TolmVESKPictures::ApplicationIcon_png,
                                              TolmVESKPictures::ApplicationIcon_pngSize));
    setVisible (true);
}

DebugWindow::~DebugWindow()
{
    debugWindowBounds.store (lastBounds);
    clearContentComponent();
}

void DebugWindow::moved()
{
    juce::DocumentWindow::moved();
    rememberBounds();
}

void DebugWindow::resized()
{
    juce::DocumentWindow::resized();
    rememberBounds();
}

void DebugWindow::rememberBounds()
{
    lastBounds = getBounds();
}

void DebugWindow::closeButtonPressed()
{
    // Deleting the window inside its own button's callback would pull the
    // button out from under the framework.
    DebugWindowManager::getInstance()->triggerAsyncUpdate();
}
} // namespace xTV200_ui
