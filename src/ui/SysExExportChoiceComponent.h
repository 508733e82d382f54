#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** Asks what Export SysEx writes: the whole library, the selected programs
    as program dumps with their numbers, or the selected programs as
    current-program dumps. OK ends the dialog with the choice's result,
    Cancel (and Escape) with 0. */
class SysExExportChoiceComponent final : public juce::Component,
                                         public juce::Button::Listener
{
public:
    enum Result
    {
        cancelled = 0,
        wholeLibrary = 1,
        selectedNumbered = 2,
        selectedAsCurrent = 3
    };

    /** The two selection choices are offered only when programs are selected. */
    explicit SysExExportChoiceComponent (bool hasSelection);
    ~SysExExportChoiceComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void buttonClicked (juce::Button* button) override;

    /** The choice OK would end the dialog with. */
    Result getChoice() const noexcept;

private:
    juce::Label messageLabel;
    juce::ToggleButton libraryChoice { "libraryChoice" };
    juce::ToggleButton numberedChoice { "numberedChoice" };
    juce::ToggleButton currentChoice { "currentChoice" };
    juce::TextButton okButton { "okButton" };
    juce::TextButton cancelButton { "cancelButton" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SysExExportChoiceComponent)
};
} // namespace ui
