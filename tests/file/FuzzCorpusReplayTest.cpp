// Replays every input kept in the fuzz corpora (tests/fuzz/corpus/<target>/)
// through the same checks the fuzz targets run, so that the normal test run
// (and its sanitizer build) keeps every seed and every regression input from
// a past finding working.

#include "fuzz/FuzzTargets.h"
#include "fuzz/SearchPageChecks.h"
#include "fuzz/TokenReplyChecks.h"
#include "fuzz/TweetLogChecks.h"
#include "fuzz/TwitterReplyChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Check = std::function<juce::String (const void*, size_t)>;

struct CorpusCase
{
    const char* folder;
    Check check;
};

juce::File corpusFolder (const char* name)
{
    return juce::File (TOLMVESK_TEST_FIXTURES_DIR)
        .getSiblingFile ("fuzz")
        .getChildFile ("corpus")
        .getChildFile (name);
}

class FuzzCorpusReplayTest : public ::testing::TestWithParam<CorpusCase>
{
};

TEST_P (FuzzCorpusReplayTest, EveryInputKeepsTheReadersPromises)
{
    const auto folder = corpusFolder (GetParam().folder);
    const auto inputs = folder.findChildFiles (juce::File::findFiles, false);

    // The importer's corpus is added by its own work; every other corpus is seeded.
    if (inputs.isEmpty() && juce::String (GetParam().folder) == "tonexa")
        GTEST_SKIP() << "no inputs in " << folder.getFullPathName();

    ASSERT_FALSE (inputs.isEmpty()) << folder.getFullPathName();

    for (const auto& input : inputs)
    {
        juce::MemoryBlock bytes;
        ASSERT_TRUE (input.loadFileAsData (bytes)) << input.getFullPathName();
        EXPECT_EQ (GetParam().check (bytes.getData(), bytes.getSize()), juce::String())
            << input.getFileName();
    }
}

INSTANTIATE_TEST_SUITE_P (Corpora, FuzzCorpusReplayTest,
                          ::testing::Values (CorpusCase{"zip", fuzz::checkZipArchive},
                                             CorpusCase{"library", fuzz::checkLibraryProgramPresetFiles},
                                             CorpusCase{"container", fuzz::checkSerializedContainers},
                                             CorpusCase{"xml", fuzz::checkXmlDocument},
                                             CorpusCase{"tonexa", fuzz::checkTonexaImport},
                                             CorpusCase{"midi", fuzz::checkMidiInput},
                                             CorpusCase{"syx", fuzz::checkSysExFile},
                                             CorpusCase{"twitter_v1", fuzz::checkTwitterV1Reply},
                                             CorpusCase{"twitter_v2", fuzz::checkTwitterV2Reply},
                                             CorpusCase{"profile_image", fuzz::checkProfileImageFormat},
                                             CorpusCase{"tweet_log", fuzz::checkTweetLog},
                                             CorpusCase{"new_tweet_list", fuzz::checkNewTweetList},
                                             CorpusCase{"token_reply", fuzz::checkTokenReply},
                                             CorpusCase{"search_page", fuzz::checkSearchPage}),
                          [] (const auto& testInfo) { return std::string (testInfo.param.folder); });

// The seeds must be what the librarian reads, or the fuzzers start from
// nothing: every seeded file kind must be accepted by its reader.
TEST (FuzzCorpusSeeds, TheLibrarianAcceptsItsOwnFiles)
{
    const auto files = corpusFolder ("library");

    xTV200_data::LibraryData library;
    EXPECT_EQ (xTV200_file::LibraryFileReader (library).read (files.getChildFile ("library.tvlib")), 0);
    EXPECT_EQ (library.getProgram (0).getName().trimEnd(), "Glass Pad");

    xTV200_data::ProgramData program;
    EXPECT_EQ (xTV200_file::ProgramFileReader (program).read (files.getChildFile ("program.tvprog")), 0);
    EXPECT_TRUE (program.getName().startsWith ("Single"));

    xTV200_data::PresetData preset;
    EXPECT_EQ (xTV200_file::PresetFileReader (preset).read (files.getChildFile ("preset.tvpreset")), 0);
    EXPECT_EQ (preset.getInformation().dataID, "FuzzSeed-0001");

    juce::MemoryBlock container;
    ASSERT_TRUE (corpusFolder ("container").getChildFile ("library.bin").loadFileAsData (container));
    xTV200_data::LibraryData fromContainer;
    EXPECT_TRUE (fromContainer.deserialize (data::SerializedData (container)));
    EXPECT_EQ (fromContainer.getProgram (299).getName().trimEnd(), "Last Lead");
}

TEST (FuzzCorpusSeeds, TheLibrarianAcceptsItsOwnTweetFiles)
{
    const xTV200_twitter::TweetStocker log (corpusFolder ("tweet_log").getChildFile ("log.xml"));
    EXPECT_EQ (log.getCount(), 3);

    xTV200_twitter::NewPresetTweetHolder counts{juce::File()};
    counts.load (corpusFolder ("new_tweet_list").getChildFile ("counts.xml"));
    EXPECT_EQ (counts.getCount ("FAC", 299), 1);
    EXPECT_EQ (counts.getCount ("USR", 7), 1);
}
// The .syx seeds come from an independent builder: the reader must take them
// as that builder meant them.
TEST (FuzzCorpusSeeds, TheSysExSeedsReadAsTheyWereBuilt)
{
    using xTV200_midi::SysExFileContents;
    const auto read = [] (const char* name)
    { return xTV200_midi::SysExFileReader::readFile (corpusFolder ("syx").getChildFile (name)); };

    const auto programs = read ("programs-and-global.syx");
    ASSERT_EQ (programs.getStatus(), SysExFileContents::Status::ok);
    ASSERT_EQ (programs.getProgramDumps().size(), 2u);
    EXPECT_EQ (programs.getProgramDumps()[1].first, 299);
    EXPECT_EQ (static_cast<const juce::uint8*> (programs.getProgramDumps()[1].second.getData())[1], (299 * 13 + 5) & 0xFF);
    auto library = std::make_unique<xTV200_data::LibraryData>();
    ASSERT_EQ (programs.applyTo (*library, {}), SysExFileContents::ApplyResult::applied);
    EXPECT_EQ (library->getFavorites().getValue (5, 7), 47);

    EXPECT_EQ (read ("current-programs-channel-10.syx").getCurrentProgramDumps().size(), 2u);
    EXPECT_EQ (read ("foreign-between.syx").getNumSkippedMessages(), 4);
    EXPECT_EQ (read ("cut-off-dump.syx").getBrokenMessageOffset(), 376u);
}

} // namespace
