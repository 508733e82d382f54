#include "ui/MainAppWindow.h"

#include "app/ApplicationInfo.h"
#include "app/DataEditStatus.h"
#include "app/gui/ApplicationMenuManager.h"
#include "app/LastSavedFileStatus.h"
#include "app/PreferenceKeys.h"
#include "ui/MainComponent.h"
#include "ui/MainWindowTitle.h"
#include "ui/TooltipWindowManager.h"

#include <TolmVESKPictures.h>

namespace xTV200_ui
{
using namespace xTV200_preferences;

namespace
{
const WindowBoundsPreferences::Keys mainWindowBoundsKeys{
    PreferenceKeys::MainWindowPositionX, PreferenceKeys::MainWindowPositionY, PreferenceKeys::MainWindowWidth,
    PreferenceKeys::MainWindowHeight};
} // namespace

MainAppWindow::MainAppWindow()
    : BoundsKeepingWindow (xTV200_application::ApplicationInfo::name, juce::Colour (0xffd3d3d3),
                           juce::DocumentWindow::allButtons, mainWindowBoundsKeys)
{
    // The menu bar and its menus take their look from the window.
    setLookAndFeel (&lookAndFeel);
    setContentOwned (new MainComponent(), true);
    // Limits only with a stored position: a first run keeps the framework's.
    restoreBounds ([this] { setResizeLimits (798, 350, 4000, 2000); });

    // Shortcuts work wherever the keyboard focus is inside the window.
    auto* menus = xTV200_menu::ApplicationMenuManager::getInstance();
    setMenuBar (menus);
    addKeyListener (menus->getCommandManager().getKeyMappings());

    updateTitle();
    setUsingNativeTitleBar (true);
    setResizable (true, false);
    setVisible (true);
    setIcon (juce::ImageCache::getFromMemory (TolmVESKPictures::ApplicationIcon_png,
                                              TolmVESKPictures::ApplicationIcon_pngSize));
    TooltipWindowManager::getInstance()->createTooltipWindowIfNeeded();

    application::DataEditStatus::getInstance()->addObserver (this);
    application::LastSavedFileStatus::getInstance()->addObserver (this);
}

void MainAppWindow::focusProgramSearch()
{
    toFront (true);

    if (auto* content = dynamic_cast<MainComponent*> (getContentComponent()))
        content->getLeftPane().focusSearchField();
}

MainAppWindow::~MainAppWindow()
{
    application::LastSavedFileStatus::getInstance()->removeObserver (this);
    application::DataEditStatus::getInstance()->removeObserver (this);

    if (auto* tooltips = TooltipWindowManager::getInstanceWithoutCreating())
        tooltips->deleteTooltipWindow();

    if (auto* menus = xTV200_menu::ApplicationMenuManager::getInstanceWithoutCreating())
        removeKeyListener (menus->getCommandManager().getKeyMappings());

    setMenuBar (nullptr);
    clearContentComponent();
    setLookAndFeel (nullptr);
}

void MainAppWindow::closeButtonPressed()
{
    if (auto* application = juce::JUCEApplication::getInstance())
        application->systemRequestedQuit();
}

void MainAppWindow::updateTitle()
{
    setName (makeMainWindowTitle (application::LastSavedFileStatus::getInstance()->getFile(),
                                  application::DataEditStatus::getInstance()->isModified()));
}

void MainAppWindow::dataEditStatusChanged (bool)
{
    updateTitle();
}

void MainAppWindow::lastSavedFileChanged (const juce::File&)
{
    updateTitle();
}
} // namespace xTV200_ui
