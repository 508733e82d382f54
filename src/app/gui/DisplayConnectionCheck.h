#pragma once

#include <juce_core/juce_core.h>

namespace xTV200_application
{
/** Whether the X display the framework is going to open can be opened:
    checked before the framework starts, which only asserts and crashes
    without one. */
class DisplayConnectionCheck final
{
public:
    /** Empty when the display opens; otherwise a few words saying why not. */
    static juce::String findProblem();
};
} // namespace xTV200_application
