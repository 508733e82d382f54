#pragma once

#include "ui/DebugParameterListComponent.h"
#include "ui/DebugTweetListComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace xTV200_ui
{
/** The debug window's content: the parameter tab and the tweet tab. */
class DebugContentComponent final : public juce::Component
{
public:
    DebugContentComponent();

    void resized() override;

    DebugParameterListComponent& getParameterList() noexcept { return parameters; }
    DebugTweetListComponent& getTweetList() noexcept { return tweets; }
    juce::TabbedComponent& getTabs() noexcept { return tabs; }

private:
    // The pages first: the tabs only show them and must go before they do.
    DebugParameterListComponent parameters;
    DebugTweetListComponent tweets;
    juce::TabbedComponent tabs{juce::TabbedButtonBar::TabsAtTop};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DebugContentComponent)
};
} // namespace xTV200_ui
