#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** tolmvesk twitter logout [SERVICE]: disconnects the account as the
    librarian does: the access token and its files go, and the preferences
    forget the account. */
int runTwitterLogoutCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
} // namespace tolmvesk
