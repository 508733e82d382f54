#pragma once

#include <juce_core/juce_core.h>

#include <istream>
#include <ostream>

namespace tolmvesk
{
/** tolmvesk twitter authorize [--pin PIN] [SERVICE]: the PIN authorization.
    Prints the authorize URL alone on one line of out, reads the PIN from in
    unless --pin gives it, stores the access token, verifies the account and
    keeps its screen name and id in the preferences. */
int runTwitterAuthorizeCommand (const juce::StringArray& arguments, std::istream& in, std::ostream& out,
                                std::ostream& err);
} // namespace tolmvesk
