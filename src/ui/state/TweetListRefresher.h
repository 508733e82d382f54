#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "ui/state/TweetListRefresherObserver.h"

#include <juce_events/juce_events.h>

namespace xTV200_ui
{
/** Tells the tweet lists that the tweet log changed outside a search (a
    tweet posted or deleted), once however often it is asked before they
    hear of it. Message thread only.
*/
class TweetListRefresher final : public Singleton<TweetListRefresher>,
                                 public ListenerHolder<TweetListRefresherObserver>,
                                 private juce::AsyncUpdater,
                                 private juce::DeletedAtShutdown
{
public:
    TweetListRefresher() = default;

    /** Calls every observer asynchronously. */
    void refresh() { triggerAsyncUpdate(); }

private:
    void handleAsyncUpdate() override
    {
        callObservers ([] (TweetListRefresherObserver& observer) { observer.refreshTweetList(); });
    }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TweetListRefresher)
};
} // namespace xTV200_ui
