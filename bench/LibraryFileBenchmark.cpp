#include "data/LibraryData.h"
#include "file/CompressedEntryCache.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using xTV200_data::LibraryData;

namespace
{
/** A library whose every program differs, so that nothing compresses away. */
LibraryData makeDistinctiveLibrary()
{
    LibraryData library;

    for (int i = 0; i < LibraryData::numPrograms; ++i)
    {
        auto& program = library.getProgram (i);
        for (int byte = 16; byte < xTV200_data::ProgramData::numBytes; byte += 7)
            program.setByte (byte, static_cast<juce::uint8> ((i * 31 + byte * 17) & 0x7F));

        program.getInformation().programmer = "Programmer " + juce::String (i % 17);
        program.getInformation().comment = "Comment for program " + juce::String (i + 1);
    }

    return library;
}

/** Where the library file is written. scripts/run-benchmarks.sh names it, so
    that the peer reader can read the very same file afterwards.
*/
juce::File benchmarkFile()
{
    if (const char* path = std::getenv ("TOLMVESK_BENCH_LIBRARY"))
        return juce::File (path);

    return juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("tolmvesk-bench.tvlib");
}

/** A save with nothing to reuse: a library never opened or saved before in
    this process, every entry compressed. The librarian's save still fills a
    cache of streams, so each round does too, into a fresh one. */
void saveLibraryFile (benchmark::State& state)
{
    const auto library = makeDistinctiveLibrary();
    const auto file = benchmarkFile();

    for (auto _ : state)
    {
        file::CompressedEntryCache streams;
        xTV200_file::LibraryFileWriter writer (library, &streams);
        if (writer.write (file) != 0)
            state.SkipWithError ("the library file could not be written");
    }
}

/** The usual save: the library was opened, one program was changed, and only
    that program's entries are compressed again. Each round changes the same
    program's bytes and comment to something it has not held before. */
void saveLibraryFileWarm (benchmark::State& state)
{
    const auto file = benchmarkFile();
    if (xTV200_file::LibraryFileWriter (makeDistinctiveLibrary()).write (file) != 0)
        state.SkipWithError ("the library file could not be written");

    file::CompressedEntryCache streams;
    LibraryData library;
    if (xTV200_file::LibraryFileReader (library, &streams).read (file) != 0)
        state.SkipWithError ("the library file could not be read");

    int edit = 0;

    for (auto _ : state)
    {
        auto& program = library.getProgram (123);
        program.setByte (40, static_cast<juce::uint8> (edit & 0x7F));
        program.getInformation().comment = "Edited " + juce::String (++edit);

        xTV200_file::LibraryFileWriter writer (library, &streams);
        if (writer.write (file) != 0)
            state.SkipWithError ("the library file could not be written");
    }
}

/** An open as the librarian does it, keeping the file's streams for the next save. */
void openLibraryFile (benchmark::State& state)
{
    const auto file = benchmarkFile();
    if (xTV200_file::LibraryFileWriter (makeDistinctiveLibrary()).write (file) != 0)
        state.SkipWithError ("the library file could not be written");

    file::CompressedEntryCache streams;

    for (auto _ : state)
    {
        LibraryData library;
        xTV200_file::LibraryFileReader reader (library, &streams);
        if (reader.read (file) != 0)
            state.SkipWithError ("the library file could not be read");
        benchmark::DoNotOptimize (library);
    }
}
} // namespace

BENCHMARK (saveLibraryFile)->Unit (benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK (saveLibraryFileWarm)->Unit (benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK (openLibraryFile)->Unit (benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
