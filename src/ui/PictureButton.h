#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace xTV200_ui::PictureButton
{
/** Gives an image button one of the embedded pictures, drawn as it is,
    dimmed while the mouse is over it and slightly lighter while pressed. */
void setPicture (juce::ImageButton& button, const void* pictureData, int pictureSize);
} // namespace xTV200_ui::PictureButton
