#pragma once

#include "ui/BoundsKeepingWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace xTV200_ui
{
/** The debug window: what the librarian knows about the current program,
    its parameters on one tab and the tweets logged about it on the other.

    It opens where it was last closed (or centred, the first time) and stores
    its bounds in the preferences when it is deleted. Its close button only
    asks DebugWindowManager to delete it once the click has been handled.
*/
class DebugWindow final : public BoundsKeepingWindow
{
public:
    DebugWindow();
    ~DebugWindow() override;

    void closeButtonPressed() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DebugWindow)
};
} // namespace xTV200_ui
