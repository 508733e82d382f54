#include "support/gui/InkPixels.h"

namespace test
{
std::vector<juce::Point<int>> findInk (const juce::Image& image)
{
    std::vector<juce::Point<int>> ink;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() > 0)
                ink.push_back ({x, y});

    return ink;
}
} // namespace test
