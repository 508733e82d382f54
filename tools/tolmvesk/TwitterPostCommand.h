#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
class TwitterCommandContext;

/** tolmvesk twitter post TEXT [SERVICE]: posts TEXT as it is, adds the
    posted tweet to the tweet log as the tweet dialog does, and prints the
    new tweet's id. */
int runTwitterPostCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);

/** Opens the context, posts text and logs the posted tweet; the exit status. */
int postAndLogTweet (TwitterCommandContext& context, const juce::String& text, std::ostream& out,
                     std::ostream& err);
} // namespace tolmvesk
