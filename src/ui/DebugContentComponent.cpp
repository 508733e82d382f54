#include "ui/DebugContentComponent.h"

#include "base/LocalizedText.h"

namespace xTV200_ui
{
DebugContentComponent::DebugContentComponent()
{
    const auto background = juce::Colours::white;
    tabs.addTab (getLocalizedText ("DebugWindowParametersTab"), background, &parameters, false);
    tabs.addTab (getLocalizedText ("DebugWindowTweetsTab"), background, &tweets, false);
    tabs.setTabBarDepth (28);
    addAndMakeVisible (tabs);
    setSize (900, 600);
}

void DebugContentComponent::resized()
{
    tabs.setBounds (getLocalBounds());
}
} // namespace xTV200_ui
