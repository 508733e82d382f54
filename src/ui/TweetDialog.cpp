#include "ui/TweetDialog.h"

#include "app/PreferencesData.h"
#include "app/TwitterServicePreferences.h"
#include "base/LocalizedText.h"
#include "data/ProgramPresetConnector.h"
#include "twitter/TwitterClient.h"
#include "ui/ModalDialogRunner.h"
#include "ui/PostMovieTweetComponent.h"
#include "ui/state/ModalDialogState.h"

namespace xTV200_ui
{
namespace
{
/** The client's data folder holds the consumer secret of the account it
    holds (a virtual run's folder is not the preferences folder). */
twitter::TwitterServiceSettings readServiceSettings()
{
    return xTV200_preferences::TwitterServicePreferences::read (
        *xTV200_preferences::PreferencesData::getInstance(), twitter::TwitterClient::getInstance()->getDataFolder());
}
} // namespace

int TweetDialog::openTweetDialog (const xTV200_data::ProgramData& program)
{
    if (ui::ModalDialogState::getInstance()->isModal())
        return 0;

    const xTV200_data::ProgramPresetConnector connector (program);

    if (! connector.found)
        return 0;

    const ui::ModalDialogState::Guard modalDialog;
    return run (connector.presetIndex, connector.programIndex, readServiceSettings());
}

void TweetDialog::show (int presetIndex, int programIndex)
{
    run (presetIndex, programIndex, readServiceSettings());
}

int TweetDialog::run (int presetIndex, int programIndex, const twitter::TwitterServiceSettings& settings)
{
    PostMovieTweetComponent content (presetIndex, programIndex, settings);
    return ui::ModalDialogRunner::run (getLocalizedText ("MovieTweetDialogTitle"), content);
}
} // namespace xTV200_ui
