#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** tolmvesk twitter tweet-program PRESET NUMBER TEXT [SERVICE]: composes a
    tweet about program NUMBER of PRESET (a preset file, or the prefix of an
    installed preset) around TEXT, as the tweet dialog does, and posts it as
    "twitter post" does. Refuses what the dialog refuses: an empty TEXT, and
    a composed tweet of 800 characters or more. */
int runTwitterTweetProgramCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
} // namespace tolmvesk
