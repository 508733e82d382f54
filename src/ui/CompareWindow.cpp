#include "ui/CompareWindow.h"

#include "app/PreferenceKeys.h"
#include "base/LocalizedText.h"
#include "ui/CompareWindowManager.h"

#include <TolmVESKPictures.h>

namespace xTV200_ui
{
using namespace xTV200_preferences;

namespace
{
const WindowBoundsPreferences::Keys compareWindowBoundsKeys{
    PreferenceKeys::CompareWindowPositionX, PreferenceKeys::CompareWindowPositionY,
    PreferenceKeys::CompareWindowWidth, PreferenceKeys::CompareWindowHeight};
} // namespace

CompareWindow::CompareWindow (xTV200_application::ComparedProgram first,
                              xTV200_application::ComparedProgram second)
    : BoundsKeepingWindow (getLocalizedText ("CompareWindowTitle"), juce::Colours::white,
                           juce::DocumentWindow::closeButton, compareWindowBoundsKeys)
    , content (std::move (first), std::move (second))
{
    // The native title bar first, so that fitting the content gives the
    // window exactly the content's size.
    setUsingNativeTitleBar (true);
    setContentNonOwned (&content, true);
    setResizable (true, false);
    setResizeLimits (520, 300, 10000, 10000);

    restoreBounds();

    setIcon (juce::ImageCache::getFromMemory (TolmVESKPictures::ApplicationIcon_png,
                                              TolmVESKPictures::ApplicationIcon_pngSize));
    setVisible (true);
}

CompareWindow::~CompareWindow()
{
    clearContentComponent();
}

void CompareWindow::closeButtonPressed()
{
    // Deleting the window inside its own button's callback would pull the
    // button out from under the framework.
    CompareWindowManager::getInstance()->triggerAsyncUpdate();
}
} // namespace xTV200_ui
