#include "midi/SysExFileWriter.h"

#include "file/AtomicFileReplacer.h"
#include "midi/GlobalDataFavorites.h"
#include "midi/SysExGenerator.h"

namespace xTV200_midi
{
namespace
{
juce::MemoryBlock getBytes (const xTV200_data::ProgramData& program)
{
    return {program.getBytes(), static_cast<size_t> (xTV200_data::ProgramData::numBytes)};
}

const SysExGenerator& getGenerator()
{
    static const SysExGenerator generator (0, SysExFileWriter::familyId);
    return generator;
}
} // namespace

juce::MemoryBlock SysExFileWriter::createLibraryDumps (const xTV200_data::LibraryData& library)
{
    std::vector<int> numbers;

    for (int number = 0; number < xTV200_data::LibraryData::numPrograms; ++number)
        numbers.push_back (number);

    auto bytes = createProgramDumps (library, numbers);
    juce::MemoryBlock globalData (static_cast<size_t> (SysExGenerator::numGlobalBytes), true);
    GlobalDataFavorites::write (globalData, library.getFavorites());
    bytes.append (getGenerator().createGlobalDataDump (globalData).getData(),
                  static_cast<size_t> (SysExGenerator::globalDataDumpLength));
    return bytes;
}

juce::MemoryBlock SysExFileWriter::createProgramDumps (const xTV200_data::LibraryData& library,
                                                       const std::vector<int>& programNumbers)
{
    juce::MemoryBlock bytes;

    for (const auto number : programNumbers)
    {
        const auto message = getGenerator().createProgramDataDump (number, getBytes (library.getProgram (number)));
        bytes.append (message.getData(), message.getSize());
    }

    return bytes;
}

juce::MemoryBlock SysExFileWriter::createCurrentProgramDumps (const xTV200_data::LibraryData& library,
                                                              const std::vector<int>& programNumbers)
{
    juce::MemoryBlock bytes;

    for (const auto number : programNumbers)
    {
        const auto message = getGenerator().createCurrentProgramDataDump (getBytes (library.getProgram (number)));
        bytes.append (message.getData(), message.getSize());
    }

    return bytes;
}

int SysExFileWriter::write (const juce::File& file, const juce::MemoryBlock& bytes)
{
    return file::AtomicFileReplacer::write (file, bytes);
}
} // namespace xTV200_midi
