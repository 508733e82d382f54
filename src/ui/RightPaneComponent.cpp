#include "ui/RightPaneComponent.h"

#include "ui/FavoriteEditComponent.h"
#include "ui/ProgramInformationComponent.h"
#include "ui/TweetActionPerformer.h"
#include "ui/TwitterBeforeAuthorizeComponent.h"
#include "ui/TwitterContentsComponent.h"
#include "ui/TwitterPageComponent.h"
#include "ui/state/RightPanePageModel.h"

#include <TolmVESKPictures.h>

namespace xTV200_ui
{
namespace
{
std::unique_ptr<juce::Component> makeTweetList()
{
    return std::make_unique<TwitterContentsComponent> (std::make_unique<TweetActionPerformer>());
}

std::unique_ptr<juce::Component> makeInvitation()
{
    return std::make_unique<TwitterBeforeAuthorizeComponent>();
}
} // namespace

RightPaneComponent::RightPaneComponent()
    : juce::Component ("Right Pane")
    , backgroundTile (juce::ImageCache::getFromMemory (TolmVESKPictures::RightPaneTile_png,
                                                       TolmVESKPictures::RightPaneTile_pngSize))
{
    addAndMakeVisible (viewport);
    setSize (600, 400);
    RightPanePageModel::getInstance()->addObserver (this);
    pageChanged();
}

RightPaneComponent::~RightPaneComponent()
{
    if (auto* model = RightPanePageModel::getInstanceWithoutCreating())
        model->removeObserver (this);
}

void RightPaneComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xffe7d6c0));

    for (int x = 0; x < getWidth(); x += 64)
        for (int y = 0; y < getHeight(); y += 64)
            g.drawImage (backgroundTile, x, y, 64, 64, 0, 0, 64, 64);
}

void RightPaneComponent::resized()
{
    viewport.setBounds (getLocalBounds());

    if (twitterPage != nullptr)
        twitterPage->setBounds (getLocalBounds());
}

void RightPaneComponent::pageChanged()
{
    // The favourites and information pages are rebuilt from scratch each
    // time they are chosen, so they never show stale state. The Twitter page
    // is made the first time it is chosen and kept: its content follows the
    // account and the selection by itself.
    const auto page = RightPanePageModel::getInstance()->getPage();

    switch (page)
    {
        case RightPanePageModel::favoritesPage:
            viewport.setViewedComponent (new FavoriteEditComponent(), true);
            viewport.setVisible (true);
            break;
        case RightPanePageModel::informationPage:
            viewport.setViewedComponent (new ProgramInformationComponent(), true);
            viewport.setVisible (true);
            break;
        default:
            viewport.setViewedComponent (nullptr);
            viewport.setVisible (false);

            if (twitterPage == nullptr)
            {
                twitterPage = std::make_unique<TwitterPageComponent> (&makeTweetList, &makeInvitation);
                addChildComponent (*twitterPage);
                resized();
            }
            break;
    }

    if (twitterPage != nullptr)
        twitterPage->setVisible (page == RightPanePageModel::webPage);
}
} // namespace xTV200_ui
