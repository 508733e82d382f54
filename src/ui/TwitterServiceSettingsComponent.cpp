#include "ui/TwitterServiceSettingsComponent.h"

#include "base/LocalizedText.h"

namespace ui
{
namespace
{
constexpr int dialectIdV2 = 1;
constexpr int dialectIdV1_1 = 2;
constexpr int rowHeight = 24;
constexpr int rowStep = 32;

void markInvalid (juce::TextEditor& field, bool invalid)
{
    if (invalid)
        field.setColour (juce::TextEditor::outlineColourId, juce::Colours::red);
    else
        field.removeColour (juce::TextEditor::outlineColourId);

    field.repaint();
}
} // namespace

TwitterServiceSettingsComponent::TwitterServiceSettingsComponent()
{
    group.setText (getLocalizedText ("PreferencesDialogGroupTwitter"));
    addAndMakeVisible (group);

    addRow (apiLabel, "PreferencesDialogTwitterApiBaseUrl", apiField);
    addRow (dialectLabel, "PreferencesDialogTwitterDialect", dialectBox);
    addRow (webLabel, "PreferencesDialogTwitterWebBaseUrl", webField);
    addRow (keyLabel, "PreferencesDialogTwitterConsumerKey", keyField);
    addRow (secretLabel, "PreferencesDialogTwitterConsumerSecret", secretField);
    addRow (caLabel, "PreferencesDialogTwitterCaFile", caField);

    for (auto* field : { &apiField, &webField, &keyField, &secretField, &caField })
        field->setMultiLine (false);

    apiField.setComponentID ("twitterApiBaseUrl");
    webField.setComponentID ("twitterWebBaseUrl");
    keyField.setComponentID ("twitterConsumerKey");
    secretField.setComponentID ("twitterConsumerSecret");
    caField.setComponentID ("twitterCaFile");
    dialectBox.setComponentID ("twitterDialect");

    dialectBox.addItem ("v2", dialectIdV2);
    dialectBox.addItem ("v1.1", dialectIdV1_1);
    caChooseButton.addListener (this);
    addAndMakeVisible (caChooseButton);
    setSize (520, preferredHeight);
}

TwitterServiceSettingsComponent::~TwitterServiceSettingsComponent() = default;

void TwitterServiceSettingsComponent::addRow (juce::Label& label, const char* key, juce::Component& field)
{
    label.setText (getLocalizedText (key), juce::dontSendNotification);
    label.setFont (juce::Font (15.0f, juce::Font::plain));
    label.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (label);
    addAndMakeVisible (field);
}

void TwitterServiceSettingsComponent::resized()
{
    group.setBounds (getLocalBounds());
    juce::Label* labels[] { &apiLabel, &dialectLabel, &webLabel, &keyLabel, &secretLabel, &caLabel };
    juce::Component* fields[] { &apiField, &dialectBox, &webField, &keyField, &secretField, &caField };

    for (int row = 0; row < 6; ++row)
    {
        const int y = 24 + row * rowStep;
        // Wide enough for the longest Japanese caption at full size.
        labels[row]->setBounds (24, y, 184, rowHeight);
        fields[row]->setBounds (216, y, 272, rowHeight);
    }

    dialectBox.setSize (96, rowHeight);
    caField.setSize (232, rowHeight);
    caChooseButton.setBounds (456, caField.getY(), 32, rowHeight);
}

void TwitterServiceSettingsComponent::setSettings (const twitter::TwitterServiceSettings& settings)
{
    apiField.setText (settings.apiBaseUrl, false);
    webField.setText (settings.webBaseUrl, false);
    keyField.setText (settings.consumerKey, false);
    secretField.setText (settings.consumerSecret, false);
    caField.setText (settings.caFile, false);
    dialectBox.setSelectedId (settings.dialect == twitter::TwitterDialect::v1_1 ? dialectIdV1_1 : dialectIdV2,
                              juce::dontSendNotification);
}

bool TwitterServiceSettingsComponent::checkUrl (juce::TextEditor& field)
{
    const auto url = field.getText().trim();
    const bool valid = url.isEmpty() || url.startsWith ("http://") || url.startsWith ("https://");
    markInvalid (field, ! valid);
    return valid;
}

bool TwitterServiceSettingsComponent::getSettings (twitter::TwitterServiceSettings& settings)
{
    // Both are checked, so that both are marked when both are wrong.
    const bool apiValid = checkUrl (apiField);
    const bool webValid = checkUrl (webField);

    if (! apiValid || ! webValid)
        return false;

    const twitter::TwitterServiceSettings defaults;
    const auto orDefault = [] (const juce::String& text, const juce::String& fallback) {
        return text.trim().isNotEmpty() ? text.trim() : fallback;
    };
    settings.apiBaseUrl = orDefault (apiField.getText(), defaults.apiBaseUrl);
    settings.webBaseUrl = orDefault (webField.getText(), defaults.webBaseUrl);
    settings.dialect = dialectBox.getSelectedId() == dialectIdV1_1 ? twitter::TwitterDialect::v1_1
                                                                   : twitter::TwitterDialect::v2;
    settings.consumerKey = keyField.getText().trim();
    settings.consumerSecret = secretField.getText().trim();
    settings.caFile = caField.getText().trim();
    return true;
}

void TwitterServiceSettingsComponent::buttonClicked (juce::Button* button)
{
    if (button == &caChooseButton)
        chooseCaFile();
}

void TwitterServiceSettingsComponent::chooseCaFile()
{
    const juce::File current (caField.getText().trim());
    const auto start = juce::File::isAbsolutePath (current.getFullPathName()) && current.existsAsFile()
                           ? current
                           : juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    chooser = std::make_unique<juce::FileChooser> (getLocalizedText ("PreferencesDialogTwitterCaFile"), start,
                                                   "*.pem;*.crt;*.cer");
    const juce::Component::SafePointer<TwitterServiceSettingsComponent> self (this);
    chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                          [self] (const juce::FileChooser& chosen) {
                              if (self != nullptr && chosen.getResult() != juce::File())
                                  self->caField.setText (chosen.getResult().getFullPathName(), false);
                          });
}
} // namespace ui
