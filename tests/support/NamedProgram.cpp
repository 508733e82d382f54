#include "support/NamedProgram.h"

#include <cstring>

namespace test
{
xTV200_data::ProgramData makeNamedProgram (const char* name, juce::uint8 soundByte)
{
    using xTV200_data::ProgramData;
    ProgramData program;
    const auto length = std::strlen (name);

    for (int i = 0; i < ProgramData::nameLength; ++i)
        program.setByte (i, static_cast<juce::uint8> (static_cast<std::size_t> (i) < length ? name[i] : ' '));

    program.setByte (300, soundByte);
    return program;
}
} // namespace test
