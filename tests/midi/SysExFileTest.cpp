#include "midi/SysExFileReader.h"
#include "midi/SysExFileWriter.h"
#include "midi/SysExGenerator.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using xTV200_data::LibraryData;
using xTV200_midi::SysExFileContents;
using xTV200_midi::SysExFileReader;
using xTV200_midi::SysExFileWriter;
using xTV200_midi::SysExGenerator;

namespace
{
/** Every program different, with bytes above 0x7F, and favourites unlike the initial ones. */
std::unique_ptr<LibraryData> makePatternedLibrary()
{
    auto library = std::make_unique<LibraryData>();

    for (int number = 0; number < LibraryData::numPrograms; ++number)
    {
        std::array<juce::uint8, xTV200_data::ProgramData::numBytes> bytes{};
        for (size_t index = 0; index < bytes.size(); ++index)
            bytes[index] = static_cast<juce::uint8> ((static_cast<size_t> (number) * 31 + index * 7 + 0x80) & 0xFF);
        library->getProgram (number).setBytes (bytes.data(), bytes.size());
    }

    for (int bank = 0; bank < xTV200_data::FavoriteData::numBanks; ++bank)
        for (int slot = 0; slot < xTV200_data::FavoriteData::numSlots; ++slot)
            library->getFavorites().setValue (bank, slot, 299 - bank * 8 - slot);

    return library;
}

juce::MemoryBlock join (std::initializer_list<juce::MemoryBlock> parts)
{
    juce::MemoryBlock all;
    for (const auto& part : parts)
        all.append (part.getData(), part.getSize());
    return all;
}

juce::MemoryBlock bytesOf (std::initializer_list<int> values)
{
    juce::MemoryBlock block;
    for (const auto value : values)
        block.append (&value, 1); // little-endian: the low byte first
    return block;
}

SysExFileContents readBlock (const juce::MemoryBlock& block)
{
    return SysExFileReader::read (block.getData(), block.getSize());
}

juce::MemoryBlock programDumps (const LibraryData& library, std::vector<int> numbers)
{
    return SysExFileWriter::createProgramDumps (library, numbers);
}

juce::MemoryBlock onChannel (juce::MemoryBlock messages, int channel)
{
    // Every message of the writer is the synthesizer's: F0 42 3g ...
    auto* bytes = static_cast<juce::uint8*> (messages.getData());
    for (size_t i = 0; i + 2 < messages.getSize(); ++i)
        if (bytes[i] == 0xF0 && bytes[i + 1] == 0x42)
            bytes[i + 2] = static_cast<juce::uint8> (0x30 | channel);
    return messages;
}
} // namespace

TEST (SysExFile, LibraryExportIsTheWriteMessagesAndReadsBackWhole)
{
    const auto original = makePatternedLibrary();
    const auto exported = SysExFileWriter::createLibraryDumps (*original);

    ASSERT_EQ (exported.getSize(), 300u * 376u + 264u);
    const SysExGenerator generator (0, 0x0118);
    const auto first = generator.createProgramDataDump (
        0, juce::MemoryBlock (original->getProgram (0).getBytes(), 320));
    EXPECT_EQ (juce::MemoryBlock (exported.getData(), 376), first);
    EXPECT_EQ (static_cast<const juce::uint8*> (exported.getData())[300 * 376 + 6], 0x51);

    const auto contents = readBlock (exported);
    ASSERT_EQ (contents.getStatus(), SysExFileContents::Status::ok);
    EXPECT_EQ (contents.getNumSkippedMessages(), 0);

    auto target = std::make_unique<LibraryData>();
    ASSERT_EQ (contents.applyTo (*target, {}), SysExFileContents::ApplyResult::applied);
    EXPECT_EQ (*target, *original);
}

TEST (SysExFile, SelectionsGoToTheirNumbersOrToTheGivenSlots)
{
    const auto source = makePatternedLibrary();
    const std::vector<int> selection{7, 2, 299};

    {
        const auto contents = readBlock (programDumps (*source, selection));
        auto target = std::make_unique<LibraryData>();
        ASSERT_EQ (contents.applyTo (*target, {}), SysExFileContents::ApplyResult::applied);

        for (int number = 0; number < LibraryData::numPrograms; ++number)
        {
            const bool selected = number == 7 || number == 2 || number == 299;
            EXPECT_EQ (target->getProgram (number) == source->getProgram (number), selected) << number;
        }
        EXPECT_EQ (target->getFavorites(), xTV200_data::FavoriteData()) << "no global dump, no favourites";
    }

    {
        const auto contents = readBlock (SysExFileWriter::createCurrentProgramDumps (*source, selection));
        auto target = std::make_unique<LibraryData>();
        ASSERT_EQ (contents.applyTo (*target, {10, 11, 12, 13}), SysExFileContents::ApplyResult::applied);
        EXPECT_EQ (target->getProgram (10), source->getProgram (7));
        EXPECT_EQ (target->getProgram (11), source->getProgram (2));
        EXPECT_EQ (target->getProgram (12), source->getProgram (299));
        EXPECT_EQ (target->getProgram (13), xTV200_data::ProgramData());
    }
}

TEST (SysExFile, ImportedProgramLeavesTheReplacedSoundsProgrammerBehind)
{
    const auto source = makePatternedLibrary();
    auto target = std::make_unique<LibraryData>();
    target->getProgram (4).getInformation().programmer = "someone else";

    ASSERT_EQ (readBlock (programDumps (*source, {4})).applyTo (*target, {}),
               SysExFileContents::ApplyResult::applied);
    EXPECT_EQ (target->getProgram (4), source->getProgram (4));
    EXPECT_TRUE (target->getProgram (4).getInformation().programmer.isEmpty());
}

TEST (SysExFile, DumpsOnAnyChannelAreRead)
{
    const auto source = makePatternedLibrary();

    for (const auto channel : {0, 1, 9, 15})
    {
        const auto contents = readBlock (onChannel (SysExFileWriter::createLibraryDumps (*source), channel));
        auto target = std::make_unique<LibraryData>();
        ASSERT_EQ (contents.applyTo (*target, {}), SysExFileContents::ApplyResult::applied) << channel;
        EXPECT_EQ (*target, *source) << channel;
    }
}

TEST (SysExFile, OtherMessagesBetweenTheDumpsAreSkippedAndCounted)
{
    const auto source = makePatternedLibrary();
    struct Case
    {
        const char* name;
        juce::MemoryBlock other;
        int numSkipped;
    };
    const Case cases[] = {
        {"another maker", bytesOf ({0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}), 1},
        {"another model of the maker", bytesOf ({0xF0, 0x42, 0x30, 0x00, 0x01, 0x19, 0x4C, 0x01, 0x00, 0xF7}), 1},
        {"identity request", bytesOf ({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}), 1},
        {"the synthesizer's own request", SysExGenerator (3, 0x0118).createProgramDataDumpRequest (5), 1},
        {"program change and a note", bytesOf ({0xC0, 0x05, 0x90, 0x40, 0x7F}), 2},
        {"running status", bytesOf ({0x90, 0x40, 0x7F, 0x41, 0x7F}), 1},
        {"timing clock", bytesOf ({0xF8}), 1},
    };

    for (const auto& testCase : cases)
    {
        const auto file = join ({testCase.other, programDumps (*source, {1}), testCase.other,
                                 programDumps (*source, {2}), testCase.other});
        const auto contents = readBlock (file);
        ASSERT_EQ (contents.getStatus(), SysExFileContents::Status::ok) << testCase.name;
        EXPECT_EQ (contents.getNumSkippedMessages(), 3 * testCase.numSkipped) << testCase.name;
        ASSERT_EQ (contents.getProgramDumps().size(), 2u) << testCase.name;
        EXPECT_EQ (contents.getProgramDumps()[1].first, 2) << testCase.name;
    }
}

TEST (SysExFile, AFileWithNothingForTheSynthesizerIsRefused)
{
    const juce::MemoryBlock inputs[] = {
        {},
        bytesOf ({0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}),
        SysExGenerator (0, 0x0118).createGlobalDataDumpRequest(),
        bytesOf ({0xC0, 0x05}),
    };

    for (const auto& input : inputs)
        EXPECT_EQ (readBlock (input).getStatus(), SysExFileContents::Status::nothingForSynthesizer)
            << juce::String::toHexString (input.getData(), static_cast<int> (input.getSize()));
}

TEST (SysExFile, ABrokenMessageIsReportedByPositionAndNothingIsApplied)
{
    const auto source = makePatternedLibrary();
    const auto good = programDumps (*source, {0, 1});
    const auto dump = programDumps (*source, {2});
    const auto* dumpBytes = static_cast<const juce::uint8*> (dump.getData());

    auto shortDump = juce::MemoryBlock (dumpBytes, 374);
    shortDump.append ("\xF7", 1);
    auto longDump = juce::MemoryBlock (dumpBytes, 375);
    longDump.append ("\x00\xF7", 2);
    auto statusInside = dump;
    statusInside[100] = static_cast<char> (0x90);
    auto numberTooLarge = dump;
    numberTooLarge[7] = 0x2C; // 300: 0x2C | (0x02 << 7)
    numberTooLarge[8] = 0x02;
    const auto unterminatedForeign = bytesOf ({0xF0, 0x43, 0x10, 0x00});

    struct Case
    {
        const char* name;
        juce::MemoryBlock broken;
    };
    const Case cases[] = {
        {"a dump one byte short", shortDump},
        {"a dump one byte long", longDump},
        {"a status byte inside a dump", statusInside},
        {"a dump numbered 300", numberTooLarge},
        {"a dump cut off at the end", juce::MemoryBlock (dumpBytes, 200)},
        {"another device's message cut off", unterminatedForeign},
    };

    for (const auto& testCase : cases)
    {
        const auto contents = readBlock (join ({good, testCase.broken, good}));
        ASSERT_EQ (contents.getStatus(), SysExFileContents::Status::brokenMessage) << testCase.name;
        EXPECT_EQ (contents.getBrokenMessageOffset(), good.getSize()) << testCase.name;

        auto target = std::make_unique<LibraryData>();
        const auto before = std::make_unique<LibraryData> (*target);
        EXPECT_EQ (contents.applyTo (*target, {}), SysExFileContents::ApplyResult::notReadable) << testCase.name;
        EXPECT_EQ (*target, *before) << testCase.name;
    }
}

TEST (SysExFile, MoreCurrentProgramsThanSlotsAppliesNothing)
{
    const auto source = makePatternedLibrary();
    const auto contents = readBlock (join ({programDumps (*source, {3}),
                                            SysExFileWriter::createCurrentProgramDumps (*source, {0, 1})}));
    auto target = std::make_unique<LibraryData>();
    const auto before = std::make_unique<LibraryData> (*target);

    EXPECT_EQ (contents.applyTo (*target, {5}), SysExFileContents::ApplyResult::tooFewSlots);
    EXPECT_EQ (contents.applyTo (*target, {5, 300}), SysExFileContents::ApplyResult::tooFewSlots);
    EXPECT_EQ (*target, *before);
}

TEST (SysExFile, WritesAndReadsFiles)
{
    const auto source = makePatternedLibrary();
    const juce::TemporaryFile temporary (".syx");
    const auto bytes = SysExFileWriter::createLibraryDumps (*source);

    ASSERT_EQ (SysExFileWriter::write (temporary.getFile(), bytes), 0);
    auto target = std::make_unique<LibraryData>();
    ASSERT_EQ (SysExFileReader::readFile (temporary.getFile()).applyTo (*target, {}),
               SysExFileContents::ApplyResult::applied);
    EXPECT_EQ (*target, *source);

    EXPECT_EQ (SysExFileReader::readFile (temporary.getFile().getSiblingFile ("missing.syx")).getStatus(),
               SysExFileContents::Status::cannotRead);
}
