#include "file/CompressedEntryCache.h"
#include "file/FileResultCodes.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"
#include "file/ZipCrc32.h"
#include "file/ZipLibraryFileWriter.h"
#include "LibraryFileTestSupport.h"
#include "support/TemporaryFolder.h"
#include "ZipLibraryArchiveFixtures.h"

#include <gtest/gtest.h>

namespace
{
using file::CompressedEntryCache;
using xTV200_data::LibraryData;
using Fixtures = test::ZipLibraryArchiveFixtures;

constexpr int level = xTV200_file::ZipLibraryFileWriter::compressionLevel;

CompressedEntryCache::Stream streamOf (const juce::MemoryBlock& data, const juce::MemoryBlock& compressed)
{
    return {level, file::ZipCrc32::of (data), data, compressed};
}

juce::MemoryBlock bytesOf (const xTV200_data::ProgramData& program)
{
    return juce::MemoryBlock (program.getBytes(), static_cast<size_t> (xTV200_data::ProgramData::numBytes));
}

int entryIndex (const juce::MemoryBlock& archive, const juce::String& name)
{
    return test::entryNames (archive).indexOf (name);
}

class CompressedEntryCacheTest : public ::testing::Test
{
protected:
    /** Writes the library with the cache, or fresh without one, and gives the file's bytes. */
    juce::MemoryBlock save (const LibraryData& content, CompressedEntryCache* streams,
                            const juce::String& name)
    {
        const auto file = folder.getChildFile (name);
        EXPECT_EQ (xTV200_file::LibraryFileWriter (content, streams).write (file),
                   file::WriteResult::noError);
        return test::readFile (file);
    }

    int open (const juce::File& file, CompressedEntryCache& streams)
    {
        LibraryData read;
        return xTV200_file::LibraryFileReader (read, &streams).read (file);
    }

    test::TemporaryFolder folder;
    std::unique_ptr<LibraryData> library = test::makeDistinctLibrary();
    CompressedEntryCache cache;
};

TEST_F (CompressedEntryCacheTest, ASaveTakesTheStreamsItHoldsInsteadOfCompressingAgain)
{
    // Bytes that compress well, so that the compressor never makes a stored block of them.
    auto& program = library->getProgram (5);
    for (int i = 0; i < xTV200_data::ProgramData::numBytes; ++i)
        program.setByte (i, static_cast<juce::uint8> (i % 4));

    const auto bytes = bytesOf (program);
    const auto planted = test::storedBlockStream (bytes);
    const auto fresh = save (*library, nullptr, "Fresh.tvlib");
    ASSERT_FALSE (
        test::sameBytes (test::storedEntryBytes (fresh, entryIndex (fresh, "Prog_005.prog_bin")), planted));

    std::vector<CompressedEntryCache::Stream> streams;
    streams.push_back (streamOf (bytes, planted));
    cache.replaceWith (std::move (streams));

    const auto archive = save (*library, &cache, "Planted.tvlib");
    EXPECT_TRUE (test::sameBytes (test::storedEntryBytes (archive, entryIndex (archive, "Prog_005.prog_bin")),
                                  planted));

    LibraryData read;
    ASSERT_EQ (xTV200_file::LibraryFileReader (read).read (folder.getChildFile ("Planted.tvlib")), 0);
    EXPECT_EQ (read, *library);
}

TEST_F (CompressedEntryCacheTest, FilesSavedWithReusedStreamsAreTheSameAsFreshOnes)
{
    const auto fresh = save (*library, nullptr, "Fresh.tvlib");

    // Filled by a save, then by an open of the fresh file.
    EXPECT_TRUE (test::sameBytes (save (*library, &cache, "First.tvlib"), fresh));
    EXPECT_TRUE (test::sameBytes (save (*library, &cache, "Reused.tvlib"), fresh));

    CompressedEntryCache opened;
    ASSERT_EQ (open (folder.getChildFile ("Fresh.tvlib"), opened), 0);
    EXPECT_TRUE (test::sameBytes (save (*library, &opened, "AfterOpen.tvlib"), fresh));
}

TEST_F (CompressedEntryCacheTest, AChangedProgramIsCompressedAgainAndReadsBack)
{
    save (*library, &cache, "Before.tvlib");

    auto& program = library->getProgram (7);
    program.setByte (30, static_cast<juce::uint8> (program.getByte (30) ^ 0x55));
    program.getInformation().comment = "Changed since the last save";

    const auto reused = save (*library, &cache, "Changed.tvlib");
    EXPECT_TRUE (test::sameBytes (reused, save (*library, nullptr, "Fresh.tvlib")));

    LibraryData read;
    ASSERT_EQ (xTV200_file::LibraryFileReader (read).read (folder.getChildFile ("Changed.tvlib")), 0);
    EXPECT_EQ (read.getProgram (7), program);
    EXPECT_EQ (read, *library);
}

TEST_F (CompressedEntryCacheTest, AProgramChangedAndChangedBackSavesAsEachContentWould)
{
    const auto original = library->getProgram (9);
    auto changed = original;
    changed.setByte (50, static_cast<juce::uint8> (original.getByte (50) ^ 0x7F));
    changed.getInformation().programmer = "Someone else";

    // Each step's file must be the fresh file of that step's content.
    const xTV200_data::ProgramData* const steps[]{&original, &changed, &original, &changed, &original};

    for (const auto* content : steps)
    {
        library->getProgram (9) = *content;
        const auto reused = save (*library, &cache, "Reused.tvlib");
        ASSERT_TRUE (test::sameBytes (reused, save (*library, nullptr, "Fresh.tvlib")));

        LibraryData read;
        ASSERT_EQ (xTV200_file::LibraryFileReader (read).read (folder.getChildFile ("Reused.tvlib")), 0);
        EXPECT_EQ (read.getProgram (9), *content);
    }
}

TEST_F (CompressedEntryCacheTest, HoldsOneLibraryWithinItsBoundAndForgetsTheOneBefore)
{
    save (*library, &cache, "Distinct.tvlib");

    // The favourites, 300 binaries, 300 informations and the table of contents.
    EXPECT_EQ (cache.getNumStreams(), 602);
    EXPECT_LE (cache.getNumBytesHeld(), CompressedEntryCache::maxBytesHeld);

    const auto firstProgram = bytesOf (library->getProgram (0));
    const auto firstChecksum = file::ZipCrc32::of (firstProgram);
    ASSERT_NE (cache.find (level, firstChecksum, firstProgram.getData(), firstProgram.getSize()), nullptr);

    // 300 initial programs share one binary and one information stream.
    save (LibraryData(), &cache, "Initial.tvlib");
    EXPECT_EQ (cache.getNumStreams(), 4);
    EXPECT_EQ (cache.find (level, firstChecksum, firstProgram.getData(), firstProgram.getSize()), nullptr);
}

TEST_F (CompressedEntryCacheTest, KeepsNoMoreThanItsBoundWhateverItIsGiven)
{
    const auto third = CompressedEntryCache::maxBytesHeld / 3;
    std::vector<juce::MemoryBlock> blocks;
    std::vector<CompressedEntryCache::Stream> streams;

    for (int seed = 0; seed < 4; ++seed)
    {
        // Bytes and stream together take a third of the bound, less a little.
        blocks.push_back (test::randomBlock (third / 2 - 16, seed));
        streams.push_back (streamOf (blocks.back(), test::randomBlock (third / 2 - 16, seed + 10)));
    }

    blocks.push_back (test::textBlock ("small"));
    streams.push_back (streamOf (blocks.back(), test::textBlock ("stream")));
    cache.replaceWith (std::move (streams));

    EXPECT_LE (cache.getNumBytesHeld(), CompressedEntryCache::maxBytesHeld);

    const std::vector<bool> expectHeld{true, true, true, false, true};

    for (size_t i = 0; i < blocks.size(); ++i)
    {
        const auto& block = blocks[i];
        const auto* found = cache.find (level, file::ZipCrc32::of (block), block.getData(), block.getSize());
        EXPECT_EQ (found != nullptr, expectHeld[i]) << "block " << i;
    }
}

TEST_F (CompressedEntryCacheTest, MatchesTheExactBytesAndLevelNotOnlyTheChecksum)
{
    const auto bytes = test::textBlock ("program bytes");
    const auto checksum = file::ZipCrc32::of (bytes);
    std::vector<CompressedEntryCache::Stream> streams;
    streams.push_back (streamOf (bytes, test::storedBlockStream (bytes)));
    cache.replaceWith (std::move (streams));

    // Same size and (claimed) checksum, other bytes: as two contents whose checksums collide.
    const auto other = test::textBlock ("program bytez");

    struct Case
    {
        const char* what;
        int level;
        const juce::MemoryBlock& data;
        bool found;
    };

    for (const auto& c :
         {Case{"the same bytes", level, bytes, true}, Case{"another level", level + 1, bytes, false},
          Case{"other bytes of that checksum", level, other, false}})
        EXPECT_EQ (cache.find (c.level, checksum, c.data.getData(), c.data.getSize()) != nullptr, c.found)
            << c.what;
}

/** Archives that fail to read as libraries, each for another reason. */
juce::MemoryBlock damagedLibrary (const juce::String& what, const juce::MemoryBlock& whole)
{
    if (what == "a wrong checksum")
    {
        auto damaged = whole;
        const test::ArchiveLayout layout (damaged);
        const auto record = layout.centralRecord (damaged, 5) + 16;
        test::setFieldAt (damaged, record, 4, test::fieldAt (damaged, record, 4) ^ 1);
        return damaged;
    }

    std::vector<test::ZipTestEntry> entries;
    Fixtures::addPrograms (entries, 3);

    if (what == "a missing program entry")
    {
        entries.push_back (Fixtures::favoriteEntry());
        entries.push_back (Fixtures::text (
            "FileInformation.xml",
            Fixtures::tableOfContents (Fixtures::favoriteItem() + Fixtures::programItems (5))));
        return test::buildArchive (entries);
    }

    // No favourites: the archive reads, but is no library.
    entries.push_back (
        Fixtures::text ("FileInformation.xml", Fixtures::tableOfContents (Fixtures::programItems (3))));
    return test::buildArchive (entries);
}

TEST_F (CompressedEntryCacheTest, AFileThatFailsToReadFillsNothing)
{
    const auto whole = save (*library, nullptr, "Whole.tvlib");

    for (const juce::String what : {"a wrong checksum", "a missing program entry", "no favourites"})
    {
        const auto file = folder.getChildFile ("Damaged.tvlib");
        test::writeFile (file, damagedLibrary (what, whole));

        CompressedEntryCache streams;
        EXPECT_NE (open (file, streams), 0) << what;
        EXPECT_EQ (streams.getNumStreams(), 0) << what;

        // What was held before stays.
        ASSERT_EQ (open (folder.getChildFile ("Whole.tvlib"), streams), 0);
        const auto held = streams.getNumStreams();
        EXPECT_NE (open (file, streams), 0) << what;
        EXPECT_EQ (streams.getNumStreams(), held) << what;
    }
}
} // namespace
