#pragma once

#include "base/Singleton.h"
#include "ui/DuplicatesWindow.h"

#include <memory>

namespace xTV200_ui
{
/** Owns the duplicates window while it is open. Unlike the preset window it
    is not opened again at the next start: it answers a question of the
    moment.

    The window's close button triggers the asynchronous update, which deletes
    the window. Message thread only.
*/
class DuplicatesWindowManager final : public Singleton<DuplicatesWindowManager>,
                                      public juce::AsyncUpdater,
                                      private juce::DeletedAtShutdown
{
public:
    DuplicatesWindowManager() = default;
    ~DuplicatesWindowManager() override;

    /** Creates the window, or brings the open one to the front with the
        keyboard focus (the "Find Duplicates" command). A close still pending
        from its close button is called off. */
    void openOrBringToFront();

    /** The open window, or null. */
    DuplicatesWindow* getWindow() const noexcept { return window.get(); }

    /** Deletes an open window now: for the application's shutdown, while the
        look and feel and the preferences are still there. */
    void deleteWindow();

private:
    void handleAsyncUpdate() override;

    std::unique_ptr<DuplicatesWindow> window;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuplicatesWindowManager)
};
} // namespace xTV200_ui
