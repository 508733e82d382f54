#include "ui/TweetTextDisplayComponent.h"

#include "ui/FontLibrary.h"
#include "ui/TweetTextDisplayListener.h"

#include <iostream>

namespace xTV200_ui
{
TweetTextDisplayComponent::TweetTextDisplayComponent()
    : juce::TextEditor ("tweet label")
{
    setMultiLine (true, true);
    setReadOnly (true);
    setCaretVisible (false);
    setScrollbarsShown (false);
    setPopupMenuEnabled (false);
    setWhitespaceUnderlined (false);
    setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    setColour (juce::TextEditor::highlightColourId, juce::Colours::transparentBlack);
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

std::vector<int> TweetTextDisplayComponent::makeLinkMap (const twitter::Tweet& tweet)
{
    const auto& text = tweet.getText();
    std::vector<int> map (static_cast<size_t> (text.length()), -1);
    const auto& shortUrls = tweet.getShortUrls();

    for (int i = 0; i < shortUrls.size(); ++i)
    {
        const auto& shortUrl = shortUrls[i];
        const auto start = shortUrl.isEmpty() ? -1 : text.indexOf (shortUrl);

        if (start < 0)
        {
            std::cout << "URL is not found in the tweet text...\n";
            continue;
        }

        for (int c = start; c < start + shortUrl.length() && c < text.length(); ++c)
            map[static_cast<size_t> (c)] = i;
    }

    return map;
}

void TweetTextDisplayComponent::setTweet (const twitter::Tweet& newTweet)
{
    tweet = newTweet;
    clear();
    linkMap.clear();
    pressedLink = -1;

    if (tweet.getId().isEmpty())
        return;

    linkMap = makeLinkMap (tweet);

    const auto plain = FontLibrary::getInstance()->getFont ("TweetText");
    const auto linked = plain.withStyle (plain.getStyleFlags() | juce::Font::underlined);
    const auto& text = tweet.getText();

    // Runs of characters alike are inserted together: one insertion per
    // character would make a long list slow to fill.
    for (int start = 0; start < text.length();)
    {
        const auto link = linkMap[static_cast<size_t> (start)];
        auto end = start + 1;

        while (end < text.length() && linkMap[static_cast<size_t> (end)] == link)
            ++end;

        setFont (link < 0 ? plain : linked);
        setColour (juce::TextEditor::textColourId, juce::Colour (link < 0 ? 0xff000000 : 0xff0000ff));
        insertTextAtCaret (text.substring (start, end));
        start = end;
    }
}

int TweetTextDisplayComponent::getLinkAt (int characterIndex) const
{
    return characterIndex >= 0 && characterIndex < static_cast<int> (linkMap.size())
               ? linkMap[static_cast<size_t> (characterIndex)]
               : -1;
}

int TweetTextDisplayComponent::getLinkUnder (const juce::MouseEvent& event) const
{
    const auto position = event.getPosition();
    const auto caret = getTextIndexAt (position.x, position.y);

    // The editor gives the caret position nearest to the point, which lies
    // after the character when the point is on its right half. Only a
    // character whose own box holds the point counts: past the end of a
    // line there is none.
    for (const auto index : {caret - 1, caret})
        if (index >= 0 && getTextBounds ({index, index + 1}).containsPoint (position))
            return getLinkAt (index);

    return -1;
}

void TweetTextDisplayComponent::mouseDown (const juce::MouseEvent& event)
{
    pressedLink = getLinkUnder (event);
}

void TweetTextDisplayComponent::mouseUp (const juce::MouseEvent& event)
{
    const auto link = pressedLink;
    pressedLink = -1;

    if (link < 0 || getLinkUnder (event) != link || link >= tweet.getUrls().size())
        return;

    if (listener != nullptr)
        listener->linkClicked (link, tweet.getUrls()[link]);
}
} // namespace xTV200_ui
