#include "midi/SysExFileReader.h"

#include "midi/MidiMessageAnalyzer.h"
#include "midi/SysExGenerator.h"

namespace xTV200_midi
{
namespace
{
constexpr juce::uint8 sysExStart = 0xF0;
constexpr juce::uint8 sysExEnd = 0xF7;
} // namespace

SysExFileContents SysExFileReader::readFile (const juce::File& file)
{
    juce::MemoryBlock bytes;

    if (! file.existsAsFile() || file.getSize() > maxFileSize || ! file.loadFileAsData (bytes))
        return {};

    return read (bytes.getData(), bytes.getSize());
}

SysExFileContents SysExFileReader::read (const void* data, size_t size)
{
    SysExFileContents contents;
    contents.status = SysExFileContents::Status::ok;
    const auto* bytes = static_cast<const juce::uint8*> (data);
    size_t position = 0;

    while (bytes != nullptr && position < size)
    {
        const auto end = findEnd (bytes, size, position);

        if (bytes[position] == sysExStart)
        {
            if (end >= size || bytes[end] != sysExEnd || ! take (bytes + position, end + 1 - position, contents))
            {
                contents = {};
                contents.status = SysExFileContents::Status::brokenMessage;
                contents.brokenOffset = position;
                return contents;
            }

            position = end + 1;
            continue;
        }

        // A short message (or stray data bytes): its status byte and data bytes.
        ++contents.numSkipped;
        position = bytes[position] == sysExEnd ? position + 1 : end;
    }

    if (contents.getNumPrograms() == 0 && ! contents.globalData.has_value())
        contents.status = SysExFileContents::Status::nothingForSynthesizer;

    return contents;
}

size_t SysExFileReader::findEnd (const juce::uint8* data, size_t size, size_t start) noexcept
{
    auto position = start + 1;

    while (position < size && data[position] < 0x80)
        ++position;

    return position;
}

bool SysExFileReader::isForSynthesizer (const juce::uint8* message, size_t size) noexcept
{
    return size > 7 && message[1] == SysExGenerator::manufacturerId && (message[2] & 0xF0) == 0x30 &&
           message[3] == 0x00 && ((message[4] << 8) | message[5]) == familyId;
}

bool SysExFileReader::take (const juce::uint8* message, size_t size, SysExFileContents& contents)
{
    if (! isForSynthesizer (message, size))
    {
        ++contents.numSkipped;
        return true;
    }

    auto information = MidiMessageAnalyzer().analyze (message, size, familyId);

    switch (information.getType())
    {
    case AnalyzedInformation::broken:
        return false;
    case AnalyzedInformation::programDump:
        if (size != static_cast<size_t> (SysExGenerator::programDataDumpLength) ||
            information.getValue() >= SysExGenerator::numPrograms)
            return false;

        contents.programDumps.emplace_back (information.getValue(), information.getData());
        return true;
    case AnalyzedInformation::currentProgramDump:
        if (size != static_cast<size_t> (SysExGenerator::currentProgramDataDumpLength))
            return false;

        contents.currentPrograms.push_back (information.getData());
        return true;
    case AnalyzedInformation::globalDump:
        if (size != static_cast<size_t> (SysExGenerator::globalDataDumpLength))
            return false;

        contents.globalData = information.getData();
        return true;
    default:
        ++contents.numSkipped;
        return true;
    }
}
} // namespace xTV200_midi
