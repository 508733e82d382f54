#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace test
{
/** The pixels of image with any ink: for checking that text drawn freely,
    with nothing to clip it, lies where a component shows it. */
std::vector<juce::Point<int>> findInk (const juce::Image& image);

/** Where the ink of text drawn freely into free (offset by margin on each
    side) falls against what a component shows of it. */
struct ShownInk
{
    int numInk = 0;  ///< pixels with ink in free
    int lowest = 0;  ///< the lowest row with ink, in free's coordinates
    int outside = 0; ///< ink outside inside, the component's text bounds in free
    int missing = 0; ///< strong ink that shown leaves empty
};

ShownInk compareShownInk (const juce::Image& free, const juce::Image& shown, juce::Rectangle<int> inside,
                          int margin);
} // namespace test
