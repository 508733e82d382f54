#include "ui/TweetActionPerformer.h"

#include "base/LocalizedText.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetStocker.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterDeleteTweetTask.h"
#include "twitter/TwitterRetweetTask.h"
#include "twitter/TwitterTaskBase.h"
#include "ui/AlertDialog.h"
#include "ui/ModalDialogRunner.h"
#include "ui/TwitterProcessComponent.h"
#include "ui/state/ModalDialogState.h"
#include "ui/state/TweetListRefresher.h"

namespace xTV200_ui
{
namespace
{
template <typename TaskType>
TweetActionPerformer::TaskMaker makerOf (twitter::TwitterConnection& connection)
{
    return [&connection] (const juce::String& tweetId)
    {
        auto task = std::make_unique<TaskType> (connection);
        task->tweetId = tweetId;
        return std::unique_ptr<twitter::TwitterTaskBase> (std::move (task));
    };
}
} // namespace

TweetActionPerformer::TweetActionPerformer()
    : makeRetweet (makerOf<twitter::TwitterRetweetTask> (twitter::TwitterClient::getInstance()->getConnection()))
    , makeDelete (makerOf<twitter::TwitterDeleteTweetTask> (twitter::TwitterClient::getInstance()->getConnection()))
{
}

TweetActionPerformer::TweetActionPerformer (TaskMaker retweetMaker, TaskMaker deleteMaker)
    : makeRetweet (std::move (retweetMaker))
    , makeDelete (std::move (deleteMaker))
{
}

void TweetActionPerformer::retweetRequested (const twitter::Tweet& tweet)
{
    runConfirmedTask ("RetweetDialogTitle", "RetweetConfirm", makeRetweet (tweet.getId()));
}

void TweetActionPerformer::deleteRequested (const twitter::Tweet& tweet)
{
    if (! runConfirmedTask ("DeleteTweetDialogTitle", "DeleteTweetConfirm", makeDelete (tweet.getId())))
        return;

    auto& log = *xTV200_twitter::TweetStocker::getInstance();

    if (! log.remove (tweet.getId()))
        return;

    auto& relations = *xTV200_twitter::PresetTweetRelationHolder::getInstance();
    relations.clear();
    log.rebuildRelations (relations);
    TweetListRefresher::getInstance()->refresh();
}

bool TweetActionPerformer::runConfirmedTask (const char* titleKey, const char* confirmKey,
                                             std::unique_ptr<twitter::TwitterTaskBase> task)
{
    const auto title = getLocalizedText (titleKey);

    if (! ui::AlertDialog().showOkCancel (title, getLocalizedText (confirmKey)))
        return false;

    ui::ModalDialogState::Guard guard;

    if (guard.isBusy())
        return false;

    TwitterProcessComponent process (std::move (task));
    ui::ModalDialogRunner::run (title, process);
    return true;
}
} // namespace xTV200_ui
