#include "app/gui/DialogCommandPerformer.h"

#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "app/PreferencesDataUpdater.h"
#include "app/TwitterServicePreferences.h"
#include "app/TwitterStartup.h"
#include "base/LocalizedText.h"
#include "midi/MidiDeviceManager.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterTaskProcessor.h"
#include "ui/AboutComponent.h"
#include "ui/ModalDialogRunner.h"
#include "ui/PreferencesEditComponent.h"
#include "ui/state/ModalDialogState.h"
#include "ui/TwitterAuthorizeComponent.h"
#include "ui/WriteWarningComponent.h"

namespace xTV200_menu
{
namespace
{
/** Shows the content as the modal dialog unless one is already open; 0 then. */
int runDialog (const juce::String& titleKey, juce::Component& content)
{
    ui::ModalDialogState::Guard guard;
    if (guard.isBusy())
        return 0;

    return ui::ModalDialogRunner::run (getLocalizedText (titleKey), content);
}

xTV200_preferences::PreferencesData& getPreferences()
{
    return *xTV200_preferences::PreferencesData::getInstance();
}

juce::StringArray fieldsOf (const twitter::TwitterServiceSettings& settings)
{
    return { settings.apiBaseUrl, twitter::TwitterServiceSettings::getDialectName (settings.dialect),
             settings.webBaseUrl, settings.consumerKey, settings.consumerSecret, settings.caFile };
}

/** Gives the client's connection the settings once no Twitter task uses it.
    Only after the settings were changed while a search ran does it look
    again, a few times a second, until the search has ended. */
void applyTwitterSettingsWhenIdle (const twitter::TwitterServiceSettings& settings)
{
    auto* processor = twitter::TwitterTaskProcessor::getInstanceWithoutCreating();

    if (processor == nullptr || twitter::TwitterClient::getInstanceWithoutCreating() == nullptr)
        return;

    if (processor->isIdle())
    {
        xTV200_application::TwitterStartup::applyServiceSettings (settings);
        return;
    }

    juce::Timer::callAfterDelay (250, [settings] { applyTwitterSettingsWhenIdle (settings); });
}
} // namespace

void DialogCommandPerformer::showPreferences()
{
    if (ui::ModalDialogState::getInstance()->isModal())
        return;

    ui::PreferencesEditComponent editor;
    if (runDialog ("PreferencesDialogTitle", editor) != 0)
        applyPreferences();
}

void DialogCommandPerformer::applyPreferences()
{
    namespace keys = xTV200_preferences::PreferenceKeys;

    getPreferences().save();

    const xTV200_preferences::PreferencesDataUpdater updater;
    updater.applyMidiPortSettings();

    if (getPreferences().getBool (keys::MidiPortAutoScan, true))
        midi::MidiDeviceManager::getInstance()->startScan();

    updater.applyListFontSize();

    const auto twitterSettings = xTV200_preferences::TwitterServicePreferences::read (
        getPreferences(), twitter::TwitterClient::getInstance()->getDataFolder());

    if (fieldsOf (twitterSettings) != fieldsOf (twitter::TwitterClient::getInstance()->getConnection().getSettings()))
        applyTwitterSettingsWhenIdle (twitterSettings);
}

void DialogCommandPerformer::showAbout()
{
    if (ui::ModalDialogState::getInstance()->isModal())
        return;

    ui::AboutComponent about;
    runDialog ("AboutDialogTitle", about);
}

bool DialogCommandPerformer::showTwitterAuthorize (std::function<void()> authorized)
{
    if (ui::ModalDialogState::getInstance()->isModal())
        return false;

    const auto settings = xTV200_preferences::TwitterServicePreferences::read (
        getPreferences(), twitter::TwitterClient::getInstance()->getDataFolder());
    ui::TwitterAuthorizeComponent authorize (settings, std::move (authorized));
    return runDialog ("TwitterAuthorizeDialogTitle", authorize) == 1;
}

bool DialogCommandPerformer::confirmWrite()
{
    if (! getPreferences().getBool (xTV200_preferences::PreferenceKeys::WarnBeforeWriting, true))
        return true;

    if (ui::ModalDialogState::getInstance()->isModal())
        return false;

    ui::WriteWarningComponent warning;
    return runDialog ("WriteWarningDialogTitle", warning) != 0;
}
} // namespace xTV200_menu
