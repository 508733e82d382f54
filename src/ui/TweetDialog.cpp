#include "ui/TweetDialog.h"

#include "base/LocalizedText.h"
#include "data/ProgramPresetConnector.h"
#include "ui/ModalDialogRunner.h"
#include "ui/PostMovieTweetComponent.h"
#include "ui/state/ModalDialogState.h"

namespace xTV200_ui
{
int TweetDialog::openTweetDialog (const xTV200_data::ProgramData& program)
{
    if (ui::ModalDialogState::getInstance()->isModal())
        return 0;

    const xTV200_data::ProgramPresetConnector connector (program);

    if (! connector.found)
        return 0;

    const ui::ModalDialogState::Guard modalDialog;
    return run (connector.presetIndex, connector.programIndex);
}

int TweetDialog::run (int presetIndex, int programIndex)
{
    PostMovieTweetComponent content (presetIndex, programIndex);
    return ui::ModalDialogRunner::run (getLocalizedText ("MovieTweetDialogTitle"), content);
}
} // namespace xTV200_ui
