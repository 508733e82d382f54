#pragma once

#include "twitter/Tweet.h"
#include "ui/TweetRowSettings.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace xTV200_ui
{
/** One tweet of the Twitter page's tree, with the height its row takes
    (measured once, when the list is filled). */
class TweetContentItem final : public juce::TreeViewItem
{
public:
    TweetContentItem (const twitter::Tweet& tweetToShow, int rowHeight, const TweetRowSettings& rowSettings);

    const twitter::Tweet& getTweet() const noexcept { return tweet; }

    bool mightContainSubItems() override { return false; }
    int getItemHeight() const override { return height; }
    bool canBeSelected() const override { return false; }
    std::unique_ptr<juce::Component> createItemComponent() override;

private:
    const twitter::Tweet tweet;
    const int height;
    const TweetRowSettings& settings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TweetContentItem)
};
} // namespace xTV200_ui
