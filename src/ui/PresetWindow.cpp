#include "ui/PresetWindow.h"

#include "app/PreferenceKeys.h"
#include "base/LocalizedText.h"
#include "ui/PresetListComponent.h"
#include "ui/PresetWindowManager.h"

#include <TolmVESKPictures.h>

namespace xTV200_ui
{
using namespace xTV200_preferences;

namespace
{
const WindowBoundsPreferences::Keys presetWindowBoundsKeys{
    PreferenceKeys::PresetWindowPositionX, PreferenceKeys::PresetWindowPositionY,
    PreferenceKeys::PresetWindowWidth, PreferenceKeys::PresetWindowHeight};
} // namespace

PresetWindow::PresetWindow()
    : BoundsKeepingWindow (getLocalizedText ("PresetWindowTitle"), juce::Colours::white,
                           juce::DocumentWindow::closeButton, presetWindowBoundsKeys)
{
    // The native title bar first, so that fitting the content gives the
    // window exactly the list's size rather than that plus our own title bar.
    setUsingNativeTitleBar (true);
    setContentOwned (new PresetListComponent(), true);
    restoreBounds();
    setIcon (juce::ImageCache::getFromMemory (TolmVESKPictures::ApplicationIcon_png,
                                              TolmVESKPictures::ApplicationIcon_pngSize));
    setVisible (true);
    setResizable (true, false);
}

PresetWindow::~PresetWindow()
{
    clearContentComponent();
}

void PresetWindow::closeButtonPressed()
{
    // Deleting the window inside its own button's callback would pull the
    // button out from under the framework.
    PresetWindowManager::getInstance()->triggerAsyncUpdate();
}
} // namespace xTV200_ui
