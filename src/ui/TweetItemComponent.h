#pragma once

#include "twitter/Tweet.h"
#include "twitter/TwitterProfileImageCacheManagerListener.h"
#include "ui/TweetRowSettings.h"
#include "ui/TweetTextDisplayComponent.h"
#include "ui/TweetTextDisplayListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace xTV200_ui
{
/** One row of the Twitter page: the author's picture, name, screen name,
    the date, the text with its links, and Retweet for others' tweets or
    Delete for the user's own. Message thread.
*/
class TweetItemComponent final : public juce::Component,
                                 private TweetTextDisplayListener,
                                 private juce::Button::Listener,
                                 private twitter::TwitterProfileImageCacheManagerListener
{
public:
    explicit TweetItemComponent (const TweetRowSettings& settingsToUse);
    ~TweetItemComponent() override;

    void setTweet (const twitter::Tweet& newTweet);

    /** The height a row of that width takes for the tweet, measured without
        making a row: a long list is measured quickly. */
    static int measureHeight (const twitter::Tweet& tweet, int width);

    /** "30 Mar (Sat)" in local time; "----" for a date that cannot be read. */
    static juce::String formatDate (const juce::String& createdAt);

    const twitter::Tweet& getTweet() const noexcept { return tweet; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void linkClicked (int urlIndex, const juce::String& url) override;
    void buttonClicked (juce::Button* button) override;
    void profileImageArrived (const juce::String& userId) override;

    TweetRowSettings settings;
    twitter::Tweet tweet;

    juce::ImageComponent picture{"new component"};
    juce::HyperlinkButton userName;
    juce::Label screenName{"new label"};
    juce::Label date{"new label"};
    TweetTextDisplayComponent text;
    juce::ImageButton retweetButton{"new button"};
    juce::ImageButton deleteButton{"new button"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TweetItemComponent)
};
} // namespace xTV200_ui
