/*
 * Holds one child, made by one of two makers according to whether TwitterClient has an access
 * token, and stretches it over the whole area. buildContent destroys the old child before calling
 * a maker, and showingContents records which maker made it. Token changes and right-pane page
 * switches decide when it rebuilds.
 */
#include "ui/TwitterPageComponent.h"

#include "twitter/TwitterClient.h"
#include "ui/state/RightPanePageModel.h"

namespace xTV200_ui
{
TwitterPageComponent::TwitterPageComponent (ContentMaker makeContents, ContentMaker makeInvitation)
    : juce::Component ("Twitter page")
    , contentsMaker (std::move (makeContents))
    , invitationMaker (std::move (makeInvitation))
{
    setSize (600, 400);
    buildContent();
    twitter::TwitterClient::getInstance()->addObserver (this);
    RightPanePageModel::getInstance()->addObserver (this);
}

TwitterPageComponent::~TwitterPageComponent()
{
    if (auto* model = RightPanePageModel::getInstanceWithoutCreating())
        model->removeObserver (this);
    if (auto* client = twitter::TwitterClient::getInstanceWithoutCreating())
        client->removeObserver (this);
}

void TwitterPageComponent::buildContent()
{
    // The old content is gone before the maker runs.
    content.reset();
    showingContents = twitter::TwitterClient::getInstance()->hasAccessToken();
    content = showingContents ? contentsMaker() : invitationMaker();

    // A maker may return nullptr; the page is then left empty.
    if (content != nullptr)
        addAndMakeVisible (*content);

    resized();
}

void TwitterPageComponent::resized()
{
    if (content != nullptr)
        content->setBounds (getLocalBounds());
}

void TwitterPageComponent::accessTokenChanged (bool hasAccessToken)
{
    // A lost token rebuilds at once; a new one only while the web page shows, otherwise
    // pageChanged rebuilds later, when the token no longer matches showingContents.
    if (! hasAccessToken || RightPanePageModel::getInstance()->getPage() == RightPanePageModel::webPage)
        buildContent();
}

void TwitterPageComponent::pageChanged()
{
    if (RightPanePageModel::getInstance()->getPage() == RightPanePageModel::webPage &&
        twitter::TwitterClient::getInstance()->hasAccessToken() != showingContents)
        buildContent();
}
} // namespace xTV200_ui
