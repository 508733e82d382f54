#include "ui/DuplicatesWindow.h"

#include "app/PreferenceKeys.h"
#include "base/LocalizedText.h"
#include "data/CurrentProgramData.h"
#include "data/SelectedProgramStatus.h"
#include "ui/DuplicatesWindowManager.h"
#include "ui/MainComponent.h"
#include "ui/MainWindowManager.h"

#include <TolmVESKPictures.h>

namespace xTV200_ui
{
using namespace xTV200_preferences;

namespace
{
const WindowBoundsPreferences::Keys duplicatesWindowBoundsKeys{
    PreferenceKeys::DuplicatesWindowPositionX, PreferenceKeys::DuplicatesWindowPositionY,
    PreferenceKeys::DuplicatesWindowWidth, PreferenceKeys::DuplicatesWindowHeight};

void scrollProgramListTo (int slot)
{
    auto* window = MainWindowManager::getInstance()->getWindow();
    auto* main = window != nullptr ? dynamic_cast<MainComponent*> (window->getContentComponent()) : nullptr;

    if (main == nullptr)
        return;

    // A search may show the list filtered: the slot's row is not its number.
    auto& programList = main->getLeftPane().getProgramList();

    if (const auto row = programList.getRowMap().getRow (slot); row >= 0)
        programList.getList().scrollToEnsureRowIsOnscreen (row);
}
} // namespace

DuplicatesWindow::DuplicatesWindow()
    : BoundsKeepingWindow (getLocalizedText ("DuplicatesWindowTitle"), juce::Colours::white,
                           juce::DocumentWindow::closeButton, duplicatesWindowBoundsKeys)
{
    // The native title bar first, so that fitting the content gives the
    // window exactly the content's size.
    setUsingNativeTitleBar (true);
    list = new DuplicatesListComponent();
    list->onLibrarySlotChosen = [] (int slot) { selectLibrarySlot (slot); };
    setContentOwned (list, true);
    setResizable (true, false);
    setResizeLimits (420, 200, 10000, 10000);

    restoreBounds();

    setIcon (juce::ImageCache::getFromMemory (TolmVESKPictures::ApplicationIcon_png,
                                              TolmVESKPictures::ApplicationIcon_pngSize));
    setVisible (true);
}

DuplicatesWindow::~DuplicatesWindow()
{
    clearContentComponent();
}

void DuplicatesWindow::selectLibrarySlot (int slot)
{
    // The list follows the shared selection; the current program follows
    // the list's own clicks only, so it is told here.
    ui::SelectedProgramStatus::getInstance()->setSelection ({slot});
    xTV200_data::CurrentProgramData::getInstance()->selectLibraryPrograms ({slot});
    scrollProgramListTo (slot);
}

void DuplicatesWindow::closeButtonPressed()
{
    // Deleting the window inside its own button's callback would pull the
    // button out from under the framework.
    DuplicatesWindowManager::getInstance()->triggerAsyncUpdate();
}
} // namespace xTV200_ui
