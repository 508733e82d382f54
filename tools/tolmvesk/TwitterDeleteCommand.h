#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** tolmvesk twitter delete ID [SERVICE]: deletes one of the account's
    tweets and removes it from the tweet log, whether the service deleted it
    or not, as the librarian's Twitter page does. */
int runTwitterDeleteCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
} // namespace tolmvesk
