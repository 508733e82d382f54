#pragma once

#include "base/Singleton.h"
#include "ui/CompareWindow.h"

#include <memory>
#include <vector>

namespace xTV200_ui
{
/** Owns the Compare window while it is open: one window, whose sides the
    Compare command replaces.

    The window's close button triggers the asynchronous update, which deletes
    the window. Message thread only.
*/
class CompareWindowManager final : public Singleton<CompareWindowManager>,
                                   public juce::AsyncUpdater,
                                   private juce::DeletedAtShutdown
{
public:
    CompareWindowManager() = default;
    ~CompareWindowManager() override;

    /** The Compare command: two selected library programs side by side, or
        one selected program and the current program. With none or more than
        two selected it tells the user in an alert what to select and opens
        nothing. True when the window shows. */
    bool openForSelection (const std::vector<int>& selection);

    /** Creates the window with these sides, or gives them to the open one
        and brings it to the front. A close still pending from its close
        button is called off. */
    void open (xTV200_application::ComparedProgram first, xTV200_application::ComparedProgram second);

    /** The open window, or null. */
    CompareWindow* getWindow() const noexcept { return window.get(); }

    /** Deletes an open window now: for the application's shutdown, while the
        look and feel and the preferences are still there. */
    void deleteWindow();

private:
    void handleAsyncUpdate() override;

    std::unique_ptr<CompareWindow> window;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CompareWindowManager)
};
} // namespace xTV200_ui
