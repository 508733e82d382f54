#include "ui/DebugWindow.h"

#include "app/PreferenceKeys.h"
#include "base/LocalizedText.h"
#include "ui/DebugContentComponent.h"
#include "ui/DebugWindowManager.h"

#include <TolmVESKPictures.h>

namespace xTV200_ui
{
using namespace xTV200_preferences;

namespace
{
const WindowBoundsPreferences::Keys debugWindowBoundsKeys{
    PreferenceKeys::DebugWindowPositionX, PreferenceKeys::DebugWindowPositionY,
    PreferenceKeys::DebugWindowWidth, PreferenceKeys::DebugWindowHeight};
} // namespace

DebugWindow::DebugWindow()
    : BoundsKeepingWindow (getLocalizedText ("DebugWindowTitle"), juce::Colours::white,
                           juce::DocumentWindow::closeButton, debugWindowBoundsKeys)
{
    // The native title bar first, so that fitting the content gives the
    // window exactly the content's size.
    setUsingNativeTitleBar (true);
    setContentOwned (new DebugContentComponent(), true);
    setResizable (true, false);
    setResizeLimits (400, 250, 10000, 10000);

    restoreBounds();

    setIcon (juce::ImageCache::getFromMemory (TolmVESKPictures::ApplicationIcon_png,
                                              TolmVESKPictures::ApplicationIcon_pngSize));
    setVisible (true);
}

DebugWindow::~DebugWindow()
{
    clearContentComponent();
}

void DebugWindow::closeButtonPressed()
{
    // Deleting the window inside its own button's callback would pull the
    // button out from under the framework.
    DebugWindowManager::getInstance()->triggerAsyncUpdate();
}
} // namespace xTV200_ui
