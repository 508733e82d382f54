#include "app/SysExImportProcessor.h"
#include "midi/SysExFileWriter.h"
#include "support/FreshSingletons.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using xTV200_application::SysExImportProcessor;
using xTV200_data::LibraryData;
using xTV200_midi::SysExFileWriter;

xTV200_data::ProgramData makeSound (juce::uint8 seed)
{
    xTV200_data::ProgramData program;
    program.setByte (0, seed);
    program.setByte (319, static_cast<juce::uint8> (0x80 | seed));
    return program;
}

class SysExImportProcessorTest : public test::FreshSingletons
{
protected:
    SysExImportProcessorTest()
    {
        source->getProgram (4) = makeSound ('a');
        source->getProgram (8) = makeSound ('b');
        source->getFavorites().setValue (2, 3, 8);
        target->getProgram (4).getInformation().programmer = "kept until replaced";
    }

    juce::File writeFile (const juce::MemoryBlock& bytes, const char* name = "in.syx")
    {
        const auto file = folder.getChildFile (name);
        EXPECT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        return file;
    }

    SysExImportProcessor::Outcome import (const juce::File& file, std::vector<int> selection = {0})
    {
        return SysExImportProcessor (*target, undoHistory).importFile (file, selection);
    }

    test::TemporaryFolder folder;
    std::unique_ptr<LibraryData> source = std::make_unique<LibraryData>();
    std::unique_ptr<LibraryData> target = std::make_unique<LibraryData>();
    juce::UndoManager undoHistory;
};

TEST_F (SysExImportProcessorTest, AWholeLibraryImportIsOneStepThatUndoes)
{
    const auto before = std::make_unique<LibraryData> (*target);
    const auto outcome = import (writeFile (SysExFileWriter::createLibraryDumps (*source)));

    ASSERT_TRUE (outcome.imported) << outcome.problem;
    EXPECT_EQ (*target, *source);
    EXPECT_EQ (undoHistory.getUndoDescription(), "Import SysEx");

    ASSERT_TRUE (undoHistory.undo());
    EXPECT_FALSE (undoHistory.canUndo()) << "the import was more than one step";
    EXPECT_EQ (*target, *before);
}

TEST_F (SysExImportProcessorTest, CurrentProgramDumpsGoToTheSelectionInOrder)
{
    const auto file = writeFile (SysExFileWriter::createCurrentProgramDumps (*source, {8, 4}));
    const auto outcome = import (file, {10, 20, 30});

    ASSERT_TRUE (outcome.imported) << outcome.problem;
    EXPECT_EQ (target->getProgram (10), source->getProgram (8));
    EXPECT_EQ (target->getProgram (20), source->getProgram (4));
    EXPECT_EQ (target->getProgram (30), LibraryData().getProgram (30));
    EXPECT_EQ (target->getProgram (4).getInformation().programmer, "kept until replaced");
}

TEST_F (SysExImportProcessorTest, AFileThatCannotBeImportedWholeChangesNothing)
{
    auto broken = SysExFileWriter::createProgramDumps (*source, {4, 8});
    broken.removeSection (376 + 50, 1);
    const juce::uint8 otherMaker[] = {0xF0, 0x43, 0x10, 0x4C, 0x00, 0xF7};

    struct Case
    {
        juce::File file;
        std::vector<int> selection;
        juce::String problem;
    };
    const Case cases[] = {
        {writeFile (broken, "broken.syx"), {0}, "The message at byte 376 of the file is broken. Nothing was imported."},
        {writeFile ({otherMaker, sizeof (otherMaker)}, "other.syx"), {0},
         "The file holds no program or global data of the TolmVESK."},
        {writeFile (SysExFileWriter::createCurrentProgramDumps (*source, {4, 8}), "two.syx"), {0},
         "The file holds 2 current-program sounds. Select at least 2 programs to receive them."},
        {folder.getChildFile ("missing.syx"), {0}, "Failed to open the file."},
    };

    const auto before = std::make_unique<LibraryData> (*target);

    for (const auto& c : cases)
    {
        const auto outcome = import (c.file, c.selection);
        EXPECT_FALSE (outcome.imported) << c.file.getFileName();
        EXPECT_EQ (outcome.problem, c.problem);
        EXPECT_EQ (*target, *before) << c.file.getFileName();
        EXPECT_FALSE (undoHistory.canUndo()) << c.file.getFileName();
    }
}

TEST_F (SysExImportProcessorTest, SkippedMessagesAreCountedForTheUser)
{
    const juce::uint8 otherMaker[] = {0xF0, 0x43, 0x10, 0x4C, 0x00, 0xF7};
    auto bytes = SysExFileWriter::createProgramDumps (*source, {4});
    bytes.append (otherMaker, sizeof (otherMaker));
    bytes.append (otherMaker, sizeof (otherMaker));

    const auto outcome = import (writeFile (bytes));
    ASSERT_TRUE (outcome.imported);
    EXPECT_EQ (outcome.numSkippedMessages, 2);
    EXPECT_EQ (SysExImportProcessor::describeSkippedMessages (2),
               "2 messages for other devices or of other kinds were skipped.");
}
} // namespace
