#include "ui/PictureButton.h"

namespace xTV200_ui::PictureButton
{
void setPicture (juce::ImageButton& button, const void* pictureData, int pictureSize)
{
    const auto face = juce::ImageCache::getFromMemory (pictureData, pictureSize);
    button.setImages (false, true, true, face, 1.0f, juce::Colours::transparentBlack, face, 0.75f,
                      juce::Colours::transparentBlack, face, 1.0f, juce::Colour (0x30ffffff));
}
} // namespace xTV200_ui::PictureButton
