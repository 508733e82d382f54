#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace test
{
/** The pixels of image with any ink: for checking that text drawn freely,
    with nothing to clip it, lies where a component shows it. */
std::vector<juce::Point<int>> findInk (const juce::Image& image);
} // namespace test
