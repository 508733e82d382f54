#pragma once

#include <juce_core/juce_core.h>

namespace twitter
{
/** The strings-table key of a task's result code (TwitterResultCode.h), or
    nullptr for a number that is no result code. */
const char* getResultTextKey (int code) noexcept;

/** The localized text of a task's result code, for the user; empty for a
    number that is no result code. */
juce::String getResultText (int code);
} // namespace twitter
