#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** tolmvesk twitter retweet ID [SERVICE]: retweets the tweet with that id
    for the account. */
int runTwitterRetweetCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
} // namespace tolmvesk
