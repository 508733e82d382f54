#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "data/CurrentProgramDataObserver.h"
#include "sharing/TwitterBrowserUrlModelListener.h"

#include <juce_events/juce_events.h>

namespace xTV200_twitter
{
/** What the Twitter page's browser shows: the link of a tweet the user
    clicked, or nothing. Selecting another program empties it, so that the
    browser (a whole web engine in a helper process) goes away with the tweets
    it belonged to. Observers hear of every change through one asynchronous
    update. Message thread only.
*/
class TwitterBrowserUrlModel final : public Singleton<TwitterBrowserUrlModel>,
                                     public ListenerHolder<TwitterBrowserUrlModelListener>,
                                     private juce::AsyncUpdater,
                                     private juce::DeletedAtShutdown,
                                     private xTV200_data::CurrentProgramDataObserver
{
public:
    /** Follows the current program from now on. */
    TwitterBrowserUrlModel();
    ~TwitterBrowserUrlModel() override;

    /** Stores the URL (empty: nothing to show) and notifies asynchronously. */
    void setUrl (const juce::String& newUrl);

    const juce::String& getUrl() const noexcept { return url; }

private:
    void currentProgramChanged() override;
    void handleAsyncUpdate() override;

    juce::String url;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterBrowserUrlModel)
};
} // namespace xTV200_twitter
