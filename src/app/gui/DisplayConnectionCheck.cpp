#include "app/gui/DisplayConnectionCheck.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace xTV200_application
{
juce::String DisplayConnectionCheck::findProblem()
{
    const auto* name = std::getenv ("DISPLAY");

    if (name == nullptr || *name == '\0')
        return "no display: DISPLAY is not set";

    // Opened and closed again: the framework makes its own connection.
    auto* display = XOpenDisplay (name);

    if (display == nullptr)
        return juce::String ("cannot open display \"") + name + "\"";

    XCloseDisplay (display);
    return {};
}
} // namespace xTV200_application
