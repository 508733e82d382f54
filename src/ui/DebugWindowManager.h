#pragma once

#include "base/Singleton.h"
#include "ui/DebugWindow.h"

#include <memory>

namespace xTV200_ui
{
/** Owns the debug window while it is open. The window exists only in debug
    mode (the "DebugMode.txt" marker): elsewhere opening it does nothing.

    The window's close button triggers the asynchronous update, which deletes
    the window. Message thread only.
*/
class DebugWindowManager final : public Singleton<DebugWindowManager>,
                                 public juce::AsyncUpdater,
                                 private juce::DeletedAtShutdown
{
public:
    DebugWindowManager() = default;
    ~DebugWindowManager() override;

    /** In debug mode, creates the window, or brings the open one to the
        front with the keyboard focus (the "Open Debug Window" command). A
        close still pending from its close button is called off. */
    void openOrBringToFront();

    /** The open window, or null. */
    DebugWindow* getWindow() const noexcept { return window.get(); }

    /** Deletes an open window now: for the application's shutdown, while the
        look and feel and the preferences are still there. */
    void deleteWindow();

private:
    void handleAsyncUpdate() override;

    std::unique_ptr<DebugWindow> window;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DebugWindowManager)
};
} // namespace xTV200_ui
