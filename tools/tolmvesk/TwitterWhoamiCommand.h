#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** tolmvesk twitter whoami [--json] [SERVICE]: checks the stored account with
    the service and prints its name, screen name and user id. */
int runTwitterWhoamiCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
} // namespace tolmvesk
