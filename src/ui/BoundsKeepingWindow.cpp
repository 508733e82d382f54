#include "ui/BoundsKeepingWindow.h"

namespace xTV200_ui
{
BoundsKeepingWindow::BoundsKeepingWindow (const juce::String& title, juce::Colour background,
                                          int requiredButtons, WindowBoundsPreferences::Keys keys)
    : juce::DocumentWindow (title, background, requiredButtons, true)
    , preferences (keys)
{
}

BoundsKeepingWindow::~BoundsKeepingWindow()
{
    preferences.store (lastBounds);
}

void BoundsKeepingWindow::restoreBounds (const std::function<void()>& beforePlacing)
{
    if (preferences.restore (*this, beforePlacing))
        lastBounds = getBounds();
}

void BoundsKeepingWindow::moved()
{
    juce::DocumentWindow::moved();
    lastBounds = getBounds();
}

void BoundsKeepingWindow::resized()
{
    juce::DocumentWindow::resized();
    lastBounds = getBounds();
}
} // namespace xTV200_ui
