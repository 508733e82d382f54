#include "app/gui/TolmVESKLibrarianApplication.h"

#include "app/ApplicationInfo.h"
#include "app/FrameworkTranslations.h"
#include "app/gui/ApplicationMenuManager.h"
#include "app/gui/CommandLineFileOpener.h"
#include "app/gui/FileDiscardChecker.h"
#include "app/PreferencesDataUpdater.h"
#include "app/StartupSingletons.h"
#include "app/TwitterStartup.h"
#include "app/VirtualTwitterSession.h"
#include "data/ApplicationUndoManager.h"
#include "data/DataCenter.h"
#include "file/PresetFileManager.h"
#include "midi/MidiCommunicationManager.h"
#include "ui/CompareWindowManager.h"
#include "ui/DebugWindowManager.h"
#include "ui/DuplicatesWindowManager.h"
#include "ui/MainComponent.h"
#include "ui/MainWindowManager.h"
#include "ui/NamedFonts.h"
#include "ui/PresetWindowManager.h"

#include <iostream>

TolmVESKLibrarianApplication::TolmVESKLibrarianApplication()
    : handOver (application::LocalSocketInstanceHandOver::getDefaultFolder())
    , startupProcess ({[] { receiveLibrary(); }, [] { xTV200_application::TwitterStartup::startBackgroundWork(); },
                      [] { reopenPresetWindow(); }})
{
}

const juce::String TolmVESKLibrarianApplication::getApplicationName()
{
    return xTV200_application::ApplicationInfo::name;
}

const juce::String TolmVESKLibrarianApplication::getApplicationVersion()
{
    return xTV200_application::ApplicationInfo::version;
}

bool TolmVESKLibrarianApplication::moreThanOneInstanceAllowed()
{
    // The framework's single-instance hand-over does nothing on Linux: ours,
    // in initialise(), takes its place.
    return true;
}

void TolmVESKLibrarianApplication::initialise (const juce::String& commandLine)
{
    if (! handOver.becomePrimary (*this))
    {
        handOver.sendToPrimary (commandLine);
        setApplicationReturnValue (0);
        quit();
        return;
    }

    started = true;

    // Before the first singleton: the run's data folder must be chosen before anything reads it.
    if (getCommandLineParameterArray().contains (application::VirtualTwitterSession::optionName))
        startVirtualTwitter();

    prepareLibrary();

    if (xTV200_ui::MainWindowManager::getInstance()->getWindow() == nullptr)
        xTV200_ui::MainWindowManager::getInstance()->setWindow (std::make_unique<xTV200_ui::MainAppWindow>());

    // The program list's tweet button and new-tweet badges follow the same account as the menu.
    if (auto* window = xTV200_ui::MainWindowManager::getInstance()->getWindow())
        if (auto* content = dynamic_cast<xTV200_ui::MainComponent*> (window->getContentComponent()))
            content->getLeftPane().setTwitterAccountState (&twitterAccount);

    openFileFromCommandLine (commandLine);
    startupProcess.start();
}

void TolmVESKLibrarianApplication::prepareLibrary()
{
    using namespace xTV200_application;

    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    xTV200_ui::NamedFonts::applySystemFont (lookAndFeel);
    const bool isJapanese = StartupSingletons::createInStartupOrder (&createMenuLayer);

    if (getCommandLineParameterArray().contains ("--virtual-synth"))
        startBuiltInSynthesizer();

    StartupSingletons::configureMidi();
    xTV200_midi::MidiCommunicationManager::getInstance()->setRunner (&communicationDialog);
    auto& commands = xTV200_menu::ApplicationMenuManager::getInstance()->getCommands();
    commands.setProgramClipboard (&programClipboard);
    commands.setTwitterAccountState (&twitterAccount);
    commands.setOpenPresetWindowCallback ([] { xTV200_ui::PresetWindowManager::getInstance()->openOrBringToFront(); });
    commands.setOpenDebugWindowCallback ([] { xTV200_ui::DebugWindowManager::getInstance()->openOrBringToFront(); });
    commands.setFindCallback (&focusProgramSearch);
    commands.setFindDuplicatesCallback ([] { xTV200_ui::DuplicatesWindowManager::getInstance()->openOrBringToFront(); });
    xTV200_ui::NamedFonts::addNamedFonts();
    xTV200_preferences::PreferencesDataUpdater().applyListFontSize();
    xTV200_file::PresetFileManager::getInstance()->initialiseWithFactoryPreset();

    if (isJapanese)
        application::FrameworkTranslations::install();

    application::ApplicationUndoManager::getInstance()->applyLimits();
    xTV200_data::DataCenter::getInstance()->getLibrary().initialize();
    xTV200_file::PresetFileManager::getInstance()->loadInstalledPresets();
}

void TolmVESKLibrarianApplication::createMenuLayer()
{
    xTV200_menu::ApplicationMenuManager::getInstance();
}

void TolmVESKLibrarianApplication::startBuiltInSynthesizer()
{
    // The same flags as the command-line tool's emulator: a write-protected
    // or wire-paced synthesizer shows the failure and the progress of a
    // transfer without hardware.
    const auto parameters = getCommandLineParameterArray();
    xTV200_midi::SynthesizerEmulatorOptions options;
    options.writeProtected = parameters.contains ("--write-protect");
    options.pacedAtWireRate = parameters.contains ("--paced");

    // A program number as the musician counts them, 1-300; anything else leaves the fault off.
    if (const auto at = parameters.indexOf ("--fail-wrong-number"); at >= 0)
        if (const auto number = parameters[at + 1].getIntValue(); number >= 1 && number <= 300)
            options.wrongNumberProgram = number - 1;

    if (const auto at = parameters.indexOf ("--fail-store-wrong"); at >= 0)
        if (const auto number = parameters[at + 1].getIntValue(); number >= 1 && number <= 300)
            options.storeWrongProgram = number - 1;

    builtInSynthesizer = std::make_unique<xTV200_midi::BuiltInSynthesizer> (options);

    if (juce::String error; ! builtInSynthesizer->start (error))
    {
        DBG ("The built-in synthesizer did not start: " << error);
    }
}

void TolmVESKLibrarianApplication::startVirtualTwitter()
{
    virtualTwitter = std::make_unique<application::VirtualTwitterRun>();

    // Without the service the run goes on against the user's own settings, as without the option.
    if (std::string error; ! virtualTwitter->start (error))
    {
        std::cerr << "The emulated Twitter service did not start: " << error << std::endl;
        virtualTwitter.reset();
    }
}

void TolmVESKLibrarianApplication::openFileFromCommandLine (const juce::String& commandLine)
{
    xTV200_application::CommandLineFileOpener (startupProcess)
        .process (commandLine, juce::File::getCurrentWorkingDirectory());
}

void TolmVESKLibrarianApplication::reopenPresetWindow()
{
    xTV200_ui::PresetWindowManager::getInstance()->openWindow();

    // The preset window opens behind the main window.
    if (auto* window = xTV200_ui::MainWindowManager::getInstance()->getWindow())
        window->toFront (true);
}

void TolmVESKLibrarianApplication::focusProgramSearch()
{
    if (auto* window = xTV200_ui::MainWindowManager::getInstance()->getWindow())
        window->focusProgramSearch();
}

void TolmVESKLibrarianApplication::receiveLibrary()
{
    // Through the command manager, so that a dialog open at that moment
    // (the command is then disabled) stops it like a click on the menu would.
    xTV200_menu::ApplicationMenuManager::getInstance()->getCommandManager().invokeDirectly (
        xTV200_menu::ApplicationMenuCommands::midiReceiveLibrary, false);
}

void TolmVESKLibrarianApplication::shutdown()
{
    if (! started)
        return;

    // The preset, debug, compare and duplicates windows must go while the look and feel they use
    // still exists; the preset window is reopened at the next start if it was
    // open now.
    if (auto* presetWindows = xTV200_ui::PresetWindowManager::getInstanceWithoutCreating())
        presetWindows->deleteWindowKeepingSetting();

    if (auto* debugWindows = xTV200_ui::DebugWindowManager::getInstanceWithoutCreating())
        debugWindows->deleteWindow();

    if (auto* compareWindows = xTV200_ui::CompareWindowManager::getInstanceWithoutCreating())
        compareWindows->deleteWindow();

    if (auto* duplicatesWindows = xTV200_ui::DuplicatesWindowManager::getInstanceWithoutCreating())
        duplicatesWindows->deleteWindow();

    xTV200_ui::MainWindowManager::getInstance()->setWindow (nullptr);

    if (auto* menus = xTV200_menu::ApplicationMenuManager::getInstanceWithoutCreating())
    {
        menus->getCommands().setProgramClipboard (nullptr);
        menus->getCommands().setTwitterAccountState (nullptr);
    }

    if (auto* communication = xTV200_midi::MidiCommunicationManager::getInstanceWithoutCreating())
        communication->setRunner (nullptr);

    builtInSynthesizer.reset();
    virtualTwitter.reset();
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

void TolmVESKLibrarianApplication::anotherInstanceStarted (const juce::String& commandLine)
{
    if (started)
        openFileFromCommandLine (commandLine);
}

void TolmVESKLibrarianApplication::systemRequestedQuit()
{
    if (auto* window = xTV200_ui::MainWindowManager::getInstance()->getWindow())
        window->toFront (true);

    if (application::FileDiscardChecker().check() == 0)
        quit();
}
