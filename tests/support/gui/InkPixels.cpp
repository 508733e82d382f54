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

ShownInk compareShownInk (const juce::Image& free, const juce::Image& shown, juce::Rectangle<int> inside,
                          int margin)
{
    ShownInk result;
    const auto ink = findInk (free);
    result.numInk = static_cast<int> (ink.size());
    result.lowest = ink.empty() ? 0 : ink.front().y;

    for (const auto& p : ink)
    {
        result.lowest = juce::jmax (result.lowest, p.y);
        result.outside += inside.contains (p) ? 0 : 1;
        result.missing += free.getPixelAt (p.x, p.y).getAlpha() > 128 &&
                                  shown.getPixelAt (p.x - margin, p.y - margin).getAlpha() == 0
                              ? 1
                              : 0;
    }

    return result;
}
} // namespace test
