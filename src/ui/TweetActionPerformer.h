#pragma once

#include "ui/TweetActionListener.h"

#include <functional>
#include <memory>

namespace twitter
{
class TwitterConnection;
class TwitterTaskBase;
}

namespace xTV200_ui
{
/** Retweets and deletes the tweets of the Twitter page's rows: asks first,
    then runs the task in the progress dialog. A deleted tweet leaves the
    tweet log whatever the service answered (a tweet the service no longer
    has would otherwise stay listed for ever), and the lists are refreshed.
    Message thread.
*/
class TweetActionPerformer final : public TweetActionListener
{
public:
    /** Makes the task for a tweet id. */
    using TaskMaker = std::function<std::unique_ptr<twitter::TwitterTaskBase> (const juce::String& tweetId)>;

    /** With the service's retweet and delete tasks, on the Twitter client's
        connection (the tasks run one at a time on its worker, as all do). */
    TweetActionPerformer();

    TweetActionPerformer (TaskMaker retweetMaker, TaskMaker deleteMaker);

    void retweetRequested (const twitter::Tweet& tweet) override;
    void deleteRequested (const twitter::Tweet& tweet) override;

private:
    /** False when the user declined or another dialog is open. */
    static bool runConfirmedTask (const char* titleKey, const char* confirmKey,
                                  std::unique_ptr<twitter::TwitterTaskBase> task);

    TaskMaker makeRetweet;
    TaskMaker makeDelete;
};
} // namespace xTV200_ui
