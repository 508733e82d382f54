#pragma once

#include "twitter/TwitterClientListener.h"
#include "ui/state/RightPanePageModelObserver.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace xTV200_ui
{
/** The right pane's Twitter page: the tweets about the selected program
    while an account is authorized, the invitation to authorize one while
    none is. Its content is rebuilt when the account comes or goes. Message
    thread.
*/
class TwitterPageComponent final : public juce::Component,
                                   private twitter::TwitterClientListener,
                                   private RightPanePageModelObserver
{
public:
    using ContentMaker = std::function<std::unique_ptr<juce::Component>()>;

    /** makeContents: the tweet list; makeInvitation: the page shown without
        an account. */
    TwitterPageComponent (ContentMaker makeContents, ContentMaker makeInvitation);
    ~TwitterPageComponent() override;

    bool showsContents() const noexcept { return showingContents; }
    juce::Component* getContent() const noexcept { return content.get(); }

    void resized() override;

private:
    void buildContent();
    void accessTokenChanged (bool hasAccessToken) override;
    void pageChanged() override;

    ContentMaker contentsMaker, invitationMaker;
    std::unique_ptr<juce::Component> content;
    bool showingContents = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterPageComponent)
};
} // namespace xTV200_ui
