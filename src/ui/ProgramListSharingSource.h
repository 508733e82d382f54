#pragma once

#include "sharing/NewPresetTweetHolderObserver.h"
#include "sharing/PresetNewTweetCounter.h"
#include "twitter/TwitterClientListener.h"

#include <functional>

namespace xTV200_ui
{
/** Where the program list's new-tweet badges come from: the counts holder's
    counts, for the installed presets. Whenever the counts or the Twitter
    client's account change, the callback runs (message thread), so that the
    list shows its marks again.

    Creates the client and the counts holder when they are missing; stops
    listening to whichever of them still exists when deleted.
*/
class ProgramListSharingSource final : private twitter::TwitterClientListener,
                                       private xTV200_twitter::NewPresetTweetHolderObserver
{
public:
    explicit ProgramListSharingSource (std::function<void()> onChange);
    ~ProgramListSharingSource() override;

    const xTV200_twitter::NewPresetTweetCounter& getNewTweets() const noexcept { return newTweets; }

private:
    void accessTokenChanged (bool) override { changed(); }
    void newPresetTweetsChanged() override { changed(); }
    void changed() const;

    std::function<void()> onChange;
    xTV200_twitter::PresetNewTweetCounter newTweets;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramListSharingSource)
};
} // namespace xTV200_ui
