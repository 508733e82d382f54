#pragma once

#include "ui/WindowBoundsPreferences.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace xTV200_ui
{
/** A top-level window that keeps its bounds in the preferences: placed from
    them by restoreBounds(), it follows every move and resize, and stores the
    bounds it saw last when it is deleted. Message thread.
*/
class BoundsKeepingWindow : public juce::DocumentWindow
{
public:
    BoundsKeepingWindow (const juce::String& title, juce::Colour background, int requiredButtons,
                         WindowBoundsPreferences::Keys keys);
    ~BoundsKeepingWindow() override;

    void moved() override;
    void resized() override;

    /** The bounds last seen by moved() or resized(); all 0 until the window is placed. */
    juce::Rectangle<int> getLastBounds() const noexcept { return lastBounds; }

protected:
    /** Places the window from the preferences (see WindowBoundsPreferences::restore). */
    void restoreBounds (const std::function<void()>& beforePlacing = {});

private:
    const WindowBoundsPreferences preferences;
    juce::Rectangle<int> lastBounds;

    JUCE_DECLARE_NON_COPYABLE (BoundsKeepingWindow)
};
} // namespace xTV200_ui
