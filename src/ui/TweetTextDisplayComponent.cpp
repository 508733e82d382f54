/*
 * Shows one tweet's text through a TweetTextLayout, with a map from each character to the short
 * URL it belongs to, so that a mouse position can be turned into a link index. setTweet rebuilds
 * the map and the layout at the current width, and resized rebuilds the layout only when the width
 * has changed. mouseDown records the link under the press, and mouseUp reports it to the listener
 * only when released over that same link. The static helpers build the same layout from a tweet
 * alone, so a row's height can be measured without creating a component.
 */
#include "ui/TweetTextDisplayComponent.h"

#include "ui/FontLibrary.h"
#include "ui/TweetTextDisplayListener.h"

#include <iostream>

namespace xTV200_ui
{
namespace
{
TweetTextLayout layOutText (const twitter::Tweet& tweet, const std::vector<int>& linkMap, int width)
{
    // A tweet without an id gets a default layout: it has no characters and height 0, and it draws
    // nothing.
    if (tweet.getId().isEmpty())
        return {};

    return {tweet.getText(), linkMap, FontLibrary::getInstance()->getFont ("TweetText"), width};
}
} // namespace

TweetTextDisplayComponent::TweetTextDisplayComponent()
{
    setName ("tweet label");
    setOpaque (false);
}

std::vector<int> TweetTextDisplayComponent::makeLinkMap (const twitter::Tweet& tweet)
{
    const auto& text = tweet.getText();
    // One entry per character, all -1 until a short URL claims them.
    std::vector<int> map (static_cast<size_t> (text.length()), -1);
    const auto& shortUrls = tweet.getShortUrls();

    for (int i = 0; i < shortUrls.size(); ++i)
    {
        const auto& shortUrl = shortUrls[i];
        // indexOf finds only the first appearance, so a short URL repeated in the text is linked
        // only once. An empty short URL counts as not found. When two URLs overlap, the later
        // index overwrites the shared characters.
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

TweetTextLayout TweetTextDisplayComponent::layOut (const twitter::Tweet& tweet, int width)
{
    return layOutText (tweet, makeLinkMap (tweet), width);
}

int TweetTextDisplayComponent::measureTextHeight (const twitter::Tweet& tweet, int width)
{
    // Links change colours, not places: the height needs no link map.
    return layOutText (tweet, {}, width).getHeight();
}

void TweetTextDisplayComponent::setTweet (const twitter::Tweet& newTweet)
{
    tweet = newTweet;
    pressedLink = -1;
    // An id-less tweet gets an empty map, so getLinkAt answers -1 for every character.
    linkMap = tweet.getId().isEmpty() ? std::vector<int>() : makeLinkMap (tweet);
    // The width may still be 0 before the parent sets the bounds; resized lays the text out again
    // once the width is known.
    layout = layOutText (tweet, linkMap, getWidth());
    laidOutWidth = getWidth();
    repaint();
}

void TweetTextDisplayComponent::resized()
{
    // Only the width moves line breaks.
    if (getWidth() == laidOutWidth)
        return;

    layout = layOutText (tweet, linkMap, getWidth());
    laidOutWidth = getWidth();
    repaint();
}

void TweetTextDisplayComponent::paint (juce::Graphics& g)
{
    layout.draw (g);
}

int TweetTextDisplayComponent::getLinkAt (int characterIndex) const
{
    return characterIndex >= 0 && characterIndex < static_cast<int> (linkMap.size())
               ? linkMap[static_cast<size_t> (characterIndex)]
               : -1;
}

int TweetTextDisplayComponent::getLinkUnder (const juce::MouseEvent& event) const
{
    return getLinkAt (layout.getCharacterAt (event.position));
}

void TweetTextDisplayComponent::mouseDown (const juce::MouseEvent& event)
{
    pressedLink = getLinkUnder (event);
}

void TweetTextDisplayComponent::mouseUp (const juce::MouseEvent& event)
{
    const auto link = pressedLink;
    // Cleared before the checks, so a release that follows no press on a link reports nothing.
    pressedLink = -1;

    // The short URLs may outnumber the expanded URLs, so the index is checked against getUrls
    // before it is read.
    if (link < 0 || getLinkUnder (event) != link || link >= tweet.getUrls().size())
        return;

    if (listener != nullptr)
        listener->linkClicked (link, tweet.getUrls()[link]);
}
} // namespace xTV200_ui
