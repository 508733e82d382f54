#pragma once

#include "app/DataEditStatusListener.h"
#include "app/LastSavedFileStatusListener.h"
#include "ui/DefaultLookAndFeel.h"

#include "ui/BoundsKeepingWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace xTV200_ui
{
/** The librarian's one main window. Its title follows the library's file and
    modified state; its bounds are restored from the preferences and stored
    there again when it closes. */
class MainAppWindow final : public BoundsKeepingWindow,
                            private application::DataEditStatusListener,
                            private application::LastSavedFileStatusListener
{
public:
    MainAppWindow();
    ~MainAppWindow() override;

    void closeButtonPressed() override;

    /** Brings the window to the front with the keyboard focus in the program
        list's search field (what Find does). */
    void focusProgramSearch();

private:
    void updateTitle();
    void dataEditStatusChanged (bool modified) override;
    void lastSavedFileChanged (const juce::File& file) override;

    DefaultLookAndFeel lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainAppWindow)
};
} // namespace xTV200_ui
