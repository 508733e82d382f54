#include "ui/TweetItemComponent.h"

#include "base/LocalizedText.h"
#include "sharing/TwitterBrowserUrlModel.h"
#include "twitter/CreatedAt.h"
#include "twitter/TwitterProfileImageCacheManager.h"
#include "twitter/gui/TwitterProfileImageDecoder.h"
#include "ui/FontLibrary.h"
#include "ui/PictureButton.h"
#include "ui/TweetActionListener.h"

#include <TolmVESKPictures.h>

namespace xTV200_ui
{
namespace
{
constexpr int textX = 64;
constexpr int textY = 20;
constexpr int minimumHeight = 72;

int textWidthIn (int rowWidth)
{
    return rowWidth - 76;
}

int heightForText (int textHeight)
{
    return juce::jmax (minimumHeight, textY + textHeight + 28);
}

void setUpGreyLabel (juce::Label& label, const char* fontName, juce::Justification justification)
{
    label.setFont (FontLibrary::getInstance()->getFont (fontName));
    label.setJustificationType (justification);
    label.setColour (juce::Label::textColourId, juce::Colour (0xff565656));
    label.setBorderSize ({});
    label.setInterceptsMouseClicks (false, false);
}
} // namespace

TweetItemComponent::TweetItemComponent (const TweetRowSettings& settingsToUse)
    : settings (settingsToUse)
{
    addAndMakeVisible (picture);
    picture.setInterceptsMouseClicks (false, false);

    userName.setFont (FontLibrary::getInstance()->getFont ("TweetUserName"), false,
                      juce::Justification::centredLeft);
    addAndMakeVisible (userName);

    setUpGreyLabel (screenName, "TweetScreenName", juce::Justification::topLeft);
    addAndMakeVisible (screenName);
    setUpGreyLabel (date, "TweetDateLabel", juce::Justification::topRight);
    addAndMakeVisible (date);

    text.setListener (this);
    addAndMakeVisible (text);

    PictureButton::setPicture (retweetButton, TolmVESKPictures::Retweet_png, TolmVESKPictures::Retweet_pngSize);
    retweetButton.setTooltip (getLocalizedText ("TooltipTwitterRetweet"));
    PictureButton::setPicture (deleteButton, TolmVESKPictures::Delete_png, TolmVESKPictures::Delete_pngSize);
    deleteButton.setTooltip (getLocalizedText ("TooltipTwitterDeleteTweet"));

    for (auto* button : {&retweetButton, &deleteButton})
    {
        button->addListener (this);
        addChildComponent (button);
    }

    if (settings.pictures != nullptr)
        twitter::TwitterProfileImageCacheManager::getInstance()->addObserver (this);

    setSize (550, minimumHeight);
}

TweetItemComponent::~TweetItemComponent()
{
    if (auto* manager = twitter::TwitterProfileImageCacheManager::getInstanceWithoutCreating())
        manager->removeObserver (this);
}

int TweetItemComponent::measureHeight (const twitter::Tweet& tweet, int width)
{
    return heightForText (TweetTextDisplayComponent::measureTextHeight (tweet, textWidthIn (width)));
}

juce::String TweetItemComponent::formatDate (const juce::String& createdAt)
{
    const auto time = twitter::parseCreatedAt (createdAt);

    if (time == twitter::getCreatedAtFallbackTime())
        return "----";

    return juce::String (time.getDayOfMonth()) + " " + time.getMonthName (true) + " (" +
           time.getWeekdayName (true) + ")";
}

void TweetItemComponent::setTweet (const twitter::Tweet& newTweet)
{
    tweet = newTweet;
    text.setTweet (tweet);

    const auto& author = tweet.getFromUser();
    userName.setButtonText (author.getName());
    userName.setURL (juce::URL (settings.webBaseUrl + "/" + author.getScreenName()));
    screenName.setText ("@" + author.getScreenName(), juce::dontSendNotification);
    date.setText (formatDate (tweet.getDate()), juce::dontSendNotification);

    const auto own = author.getUserId() == settings.ownUserId;
    retweetButton.setVisible (! own);
    deleteButton.setVisible (own);

    if (settings.pictures != nullptr)
        picture.setImage (settings.pictures->getImageFor (author.getUserId(), author.getProfileImageUrl()));

    resized();
    setSize (getWidth(), heightForText (text.getTextHeight()));
}

void TweetItemComponent::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0x82000000));
    g.fillRect (0, getHeight() - 1, getWidth(), 1);
}

void TweetItemComponent::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    picture.setBounds (8, 11, 40, 40);

    const auto nameFont = FontLibrary::getInstance()->getFont ("TweetUserName");
    userName.setBounds (textX, 3, nameFont.getStringWidth (userName.getButtonText()) + 20, 16);
    screenName.setBounds (userName.getRight(), 2, 160, 16);
    date.setBounds (w - 102, 0, 80, 16);
    // The width first: the lines break at it, and the height follows them.
    text.setBounds (textX, textY, textWidthIn (w), text.getHeight());
    text.setSize (textWidthIn (w), text.getTextHeight() + 3);
    retweetButton.setBounds (w - 38, h - 20, 24, 14);
    deleteButton.setBounds (w - 38, h - 20, 24, 15);
}

void TweetItemComponent::linkClicked (int, const juce::String& url)
{
    xTV200_twitter::TwitterBrowserUrlModel::getInstance()->setUrl (url);
}

void TweetItemComponent::buttonClicked (juce::Button* button)
{
    if (settings.actions == nullptr)
        return;

    if (button == &retweetButton)
        settings.actions->retweetRequested (tweet);
    else if (button == &deleteButton)
        settings.actions->deleteRequested (tweet);
}

void TweetItemComponent::profileImageArrived (const juce::String& userId)
{
    if (userId == tweet.getFromUser().getUserId())
        setTweet (tweet);
}
} // namespace xTV200_ui
