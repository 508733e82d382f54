#pragma once

#include "data/ProgramData.h"

namespace xTV200_data
{
/** The MD5 hash (lower-case hex) of a program's bytes with its name bytes
    counted as blanks: two programs have the same fingerprint exactly when
    they sound the same, whatever they are called. The program's own hash
    includes the name, so a renamed copy would escape it. */
juce::String getSoundFingerprint (const ProgramData& program);
} // namespace xTV200_data
