#pragma once

#include "twitter/TwitterServiceSettings.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace ui
{
/** The Twitter section of the preferences dialog: where the service is (API
    and web base URLs, dialect), the application's consumer key and secret
    (the secret shown as dots) and the certificate authorities file, with a
    chooser for it. It only edits a TwitterServiceSettings record; the dialog
    stores it.
*/
class TwitterServiceSettingsComponent final : public juce::Component, public juce::Button::Listener
{
public:
    TwitterServiceSettingsComponent();
    ~TwitterServiceSettingsComponent() override;

    void resized() override;
    void buttonClicked (juce::Button* button) override;

    void setSettings (const twitter::TwitterServiceSettings& settings);

    /** The settings as entered; false, marking the fields in red, when a base
        URL is neither empty (the default) nor an http:// or https:// URL. */
    bool getSettings (twitter::TwitterServiceSettings& settings);

    static constexpr int preferredHeight = 224;

private:
    void addRow (juce::Label& label, const char* key, juce::Component& field);
    void chooseCaFile();
    static bool checkUrl (juce::TextEditor& field);

    juce::GroupComponent group;
    juce::Label apiLabel, dialectLabel, webLabel, keyLabel, secretLabel, caLabel;
    juce::TextEditor apiField, webField, keyField, caField;
    juce::TextEditor secretField { {}, (juce::juce_wchar) 0x2022 };
    juce::ComboBox dialectBox;
    juce::TextButton caChooseButton { "..." };
    std::unique_ptr<juce::FileChooser> chooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterServiceSettingsComponent)
};
} // namespace ui
