#pragma once

#include "ui/CompareContentComponent.h"

#include "ui/BoundsKeepingWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace xTV200_ui
{
/** The Compare window: two programs parameter by parameter.

    It opens where it was last closed (or centred, the first time) and stores
    its bounds in the preferences when it is deleted. Its close button only
    asks CompareWindowManager to delete it once the click has been handled.
*/
class CompareWindow final : public BoundsKeepingWindow
{
public:
    CompareWindow (xTV200_application::ComparedProgram first, xTV200_application::ComparedProgram second);
    ~CompareWindow() override;

    void closeButtonPressed() override;

    CompareContentComponent& getContent() noexcept { return content; }

private:
    CompareContentComponent content;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CompareWindow)
};
} // namespace xTV200_ui
