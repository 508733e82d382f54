#pragma once

#include "twitter/Tweet.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace xTV200_ui
{
class TweetTextDisplayListener;

/** The text of one tweet, its links underlined in blue. A press and release
    on the same link tells the listener; a press on a link released over
    other text opens nothing. Read-only, without a caret. Message thread.
*/
class TweetTextDisplayComponent final : public juce::TextEditor
{
public:
    TweetTextDisplayComponent();

    /** Shows the tweet's text, or nothing for a tweet without an id. */
    void setTweet (const twitter::Tweet& newTweet);

    void setListener (TweetTextDisplayListener* newListener) noexcept { listener = newListener; }

    /** For each character of the text, the index of the short URL it belongs
        to, or -1. A short URL marks its first appearance in the text. */
    static std::vector<int> makeLinkMap (const twitter::Tweet& tweet);

    /** The link index of the character at index, -1 outside any link. */
    int getLinkAt (int characterIndex) const;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseDoubleClick (const juce::MouseEvent&) override {}

private:
    int getLinkUnder (const juce::MouseEvent& event) const;

    twitter::Tweet tweet;
    std::vector<int> linkMap;
    int pressedLink = -1;
    TweetTextDisplayListener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TweetTextDisplayComponent)
};
} // namespace xTV200_ui
