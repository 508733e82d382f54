#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** tolmvesk twitter SUBCOMMAND …: the commands that talk to a Twitter
    service: "authorize", "whoami" and "logout" for the account, "emulate",
    which runs the emulated service. */
int runTwitterCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
} // namespace tolmvesk
