#include "ui/TweetContentItem.h"

#include "ui/TweetItemComponent.h"

namespace xTV200_ui
{
TweetContentItem::TweetContentItem (const twitter::Tweet& tweetToShow, int rowHeight,
                                    const TweetRowSettings& rowSettings)
    : tweet (tweetToShow)
    , height (rowHeight)
    , settings (rowSettings)
{
    setDrawsInLeftMargin (true);
}

std::unique_ptr<juce::Component> TweetContentItem::createItemComponent()
{
    auto row = std::make_unique<TweetItemComponent> (settings);
    row->setTweet (tweet);
    return row;
}
} // namespace xTV200_ui
