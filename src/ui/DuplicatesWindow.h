#pragma once

#include "ui/BoundsKeepingWindow.h"
#include "ui/DuplicatesListComponent.h"

namespace xTV200_ui
{
/** The window beside the main window that lists the programs of the same
    sound (DuplicatesListComponent). Double-clicking a library copy selects
    that slot in the program list, makes it the current program and scrolls
    the main window's list to it.

    It opens where it was last closed (or centred, the first time) and stores
    its bounds in the preferences when it is deleted. Its close button only
    asks DuplicatesWindowManager to delete it once the click has been handled.
*/
class DuplicatesWindow final : public BoundsKeepingWindow
{
public:
    DuplicatesWindow();
    ~DuplicatesWindow() override;

    void closeButtonPressed() override;

    DuplicatesListComponent& getList() noexcept { return *list; }

    /** Selects the library slot in the program list, as a click on its row would. */
    static void selectLibrarySlot (int slot);

private:
    DuplicatesListComponent* list = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuplicatesWindow)
};
} // namespace xTV200_ui
