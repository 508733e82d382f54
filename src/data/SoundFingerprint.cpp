#include "data/SoundFingerprint.h"

#include <juce_cryptography/juce_cryptography.h>

#include <array>

namespace xTV200_data
{
juce::String getSoundFingerprint (const ProgramData& program)
{
    std::array<juce::uint8, ProgramData::numBytes> bytes {};
    std::copy (program.getBytes(), program.getBytes() + ProgramData::numBytes, bytes.begin());
    std::fill (bytes.begin(), bytes.begin() + ProgramData::nameLength, static_cast<juce::uint8> (' '));
    return juce::MD5 (bytes.data(), bytes.size()).toHexString();
}
} // namespace xTV200_data
