#pragma once

#include "twitter/Tweet.h"
#include "ui/TweetTextLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace xTV200_ui
{
class TweetTextDisplayListener;

/** The text of one tweet, its links underlined in blue. A press and release
    on the same link tells the listener; a press on a link released over
    other text opens nothing. It draws its own layout rather than hosting a
    text editor: nothing is edited or selected here, and the layout that
    measures a row is the one it paints. Message thread.
*/
class TweetTextDisplayComponent final : public juce::Component
{
public:
    TweetTextDisplayComponent();

    /** Shows the tweet's text, or nothing for a tweet without an id. */
    void setTweet (const twitter::Tweet& newTweet);

    void setListener (TweetTextDisplayListener* newListener) noexcept { listener = newListener; }

    /** For each character of the text, the index of the short URL it belongs
        to, or -1. A short URL marks its first appearance in the text. */
    static std::vector<int> makeLinkMap (const twitter::Tweet& tweet);

    /** The tweet's text laid out as a display of that width shows it: empty
        for a tweet without an id. */
    static TweetTextLayout layOut (const twitter::Tweet& tweet, int width);

    /** The height the text takes in a display of that width, its ink
        included, without making a display. */
    static int measureTextHeight (const twitter::Tweet& tweet, int width);

    /** The height the text takes at the display's width. */
    int getTextHeight() const noexcept { return layout.getHeight(); }

    const TweetTextLayout& getLayout() const noexcept { return layout; }

    /** The link index of the character at index, -1 outside any link. */
    int getLinkAt (int characterIndex) const;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;

private:
    int getLinkUnder (const juce::MouseEvent& event) const;

    twitter::Tweet tweet;
    std::vector<int> linkMap;
    TweetTextLayout layout;
    int laidOutWidth = -1;
    int pressedLink = -1;
    TweetTextDisplayListener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TweetTextDisplayComponent)
};
} // namespace xTV200_ui
