#include "data/LibraryDuplicates.h"

#include <benchmark/benchmark.h>

using namespace xTV200_data;

namespace
{
/** A program of a sound of its own for every seed, so that nothing is the
    initial program and few sounds repeat: the finder hashes every one. */
ProgramData makeProgram (int seed)
{
    ProgramData program;

    for (int i = 0; i < ProgramData::numBytes; ++i)
        program.setByte (i, static_cast<juce::uint8> ((seed * 31 + i * 7) & 0x7f));

    return program;
}

// What the duplicates window does after every change of the library: the
// 300 programs against range(0) installed bundles of 300 programs each.
void findLibraryDuplicates (benchmark::State& state)
{
    LibraryData library;
    PresetLibrary presets;

    for (int index = 0; index < LibraryData::numPrograms; ++index)
        library.getProgram (index) = makeProgram (index);

    for (int bundle = 0; bundle < state.range (0); ++bundle)
    {
        PresetData preset;

        for (int index = 0; index < PresetData::numPrograms; ++index)
            preset.getProgram (index) = makeProgram ((bundle + 1) * 1000 + index);

        presets.append (preset);
    }

    for (auto _ : state)
        benchmark::DoNotOptimize (LibraryDuplicates::find (library, presets));
}
BENCHMARK (findLibraryDuplicates)->Arg (0)->Arg (1)->Arg (4)->Arg (16)->Unit (benchmark::kMillisecond);
} // namespace
