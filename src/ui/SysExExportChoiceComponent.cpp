#include "ui/SysExExportChoiceComponent.h"

#include "base/CTRVResource.h"
#include "ui/ModalDialogRunner.h"

namespace ui
{
namespace
{
    constexpr int choiceGroup = 1;

    juce::String text (const char* key)
    {
        return CTRVResource::getInstance()->getText (key);
    }
} // namespace

SysExExportChoiceComponent::SysExExportChoiceComponent (bool hasSelection)
{
    messageLabel.setText (text ("SysExExportChoiceMessage"), juce::dontSendNotification);
    messageLabel.setFont (juce::Font (15.0f, juce::Font::plain));
    messageLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (messageLabel);

    libraryChoice.setButtonText (text ("SysExExportChoiceLibrary"));
    numberedChoice.setButtonText (text ("SysExExportChoiceNumbered"));
    currentChoice.setButtonText (text ("SysExExportChoiceCurrent"));

    for (auto* choice : { &libraryChoice, &numberedChoice, &currentChoice })
    {
        choice->setRadioGroupId (choiceGroup);
        addAndMakeVisible (choice);
    }

    numberedChoice.setEnabled (hasSelection);
    currentChoice.setEnabled (hasSelection);
    libraryChoice.setToggleState (true, juce::dontSendNotification);

    okButton.setButtonText (text ("CommonOK"));
    cancelButton.setButtonText (text ("CommonCancel"));

    for (auto* button : { &okButton, &cancelButton })
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }

    setSize (420, 184);
}

SysExExportChoiceComponent::~SysExExportChoiceComponent() = default;

void SysExExportChoiceComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
}

void SysExExportChoiceComponent::resized()
{
    messageLabel.setBounds (16, 16, 388, 24);
    libraryChoice.setBounds (32, 48, 372, 24);
    numberedChoice.setBounds (32, 76, 372, 24);
    currentChoice.setBounds (32, 104, 372, 24);
    okButton.setBounds (208, 144, 88, 24);
    cancelButton.setBounds (312, 144, 88, 24);
}

SysExExportChoiceComponent::Result SysExExportChoiceComponent::getChoice() const noexcept
{
    if (numberedChoice.getToggleState())
        return selectedNumbered;

    if (currentChoice.getToggleState())
        return selectedAsCurrent;

    return wholeLibrary;
}

void SysExExportChoiceComponent::buttonClicked (juce::Button* button)
{
    ModalDialogRunner::finish (*this, button == &okButton ? getChoice() : cancelled);
}
} // namespace ui
