#include "CommandLineToolTestSupport.h"

#include "data/SoundFingerprint.h"
#include "file/PresetFileManager.h"

namespace
{
using test::linesOf;
using test::runTool;

class FindToolsCommandTest : public test::ToolFilesTest
{
protected:
    FindToolsCommandTest()
    {
        // Program 2 is an identical copy of program 1, preset program 7 a
        // renamed one, and program 3 differs from program 1 in one byte.
        library.getProgram (2) = library.getProgram (1);
        preset.getProgram (7) = library.getProgram (1);

        for (int i = 0; i < xTV200_data::ProgramData::nameLength; ++i)
            preset.getProgram (7).setByte (i, static_cast<juce::uint8> ("Big Bass    "[i]));

        library.getProgram (3) = library.getProgram (1);
        library.getProgram (3).setByte (200, static_cast<juce::uint8> (library.getProgram (1).getByte (200) ^ 1));
    }

    juce::String libraryPath() const { return path ("Songs.tvlib").getFullPathName(); }
    juce::String presetPath() const { return path ("Night.tvpreset").getFullPathName(); }
};

struct FindCase
{
    std::vector<const char*> options;
    std::vector<const char*> expectedNames;
};

TEST_F (FindToolsCommandTest, FindMatchesEachFieldInLibrariesPresetsAndPrograms)
{
    const auto libraryFile = writeLibrary();
    const auto presetFile = writePreset();
    const auto programFile = writeProgram();

    const FindCase cases[] = {
        {{"--name", "bass"}, {"Fat Bass", "Fat Bass", "Fat Bass", "Big Bass"}},
        {{"--category", "lead"}, {"Night Lead"}},
        {{"--category", "BRASS"}, {"Solo Brass"}},
        {{"--programmer", "ann"}, {"Warm Pad"}},
        {{"--comment", "BRIGHT"}, {"Solo Brass"}},
        {{"--text", "eve"}, {"Solo Brass"}},
        {{"--text", "organ"}, {"Organ"}},
        {{"--name", "pad", "--programmer", "bob"}, {}},
    };

    for (const auto& testCase : cases)
    {
        juce::StringArray arguments {"find", libraryFile.getFullPathName(), presetFile.getFullPathName(),
                                     programFile.getFullPathName()};

        for (const auto* option : testCase.options)
            arguments.add (option);

        const auto run = runTool (arguments);
        ASSERT_EQ (run.status, 0) << run.err;

        juce::StringArray names;

        for (const auto& line : linesOf (run.out))
            names.add (juce::StringArray::fromTokens (line, "\t", "")[2].trimEnd());

        juce::StringArray expected;

        for (const auto* name : testCase.expectedNames)
            expected.add (name);

        EXPECT_EQ (names, expected) << arguments.joinIntoString (" ");
    }
}

TEST_F (FindToolsCommandTest, FindPrintsFileNumberNameAndCategory)
{
    writeLibrary();
    const auto run = runTool ({"find", libraryPath(), "--name", "last"});
    ASSERT_EQ (run.status, 0) << run.err;
    EXPECT_EQ (linesOf (run.out), juce::StringArray (libraryPath() + "\t300\tLast One    \tUser"));
}

TEST_F (FindToolsCommandTest, FindJsonNamesEveryMatch)
{
    writePreset();
    const auto run = runTool ({"find", presetPath(), "--category", "key", "--json"});
    ASSERT_EQ (run.status, 0) << run.err;

    const auto document = juce::JSON::parse (juce::String (run.out));
    const auto* matches = document["matches"].getArray();
    ASSERT_NE (matches, nullptr) << run.out;
    ASSERT_EQ (matches->size(), 1) << run.out;
    EXPECT_EQ ((*matches)[0]["file"].toString(), presetPath());
    EXPECT_EQ (static_cast<int> ((*matches)[0]["number"]), 6);
    EXPECT_EQ ((*matches)[0]["name"].toString().trimEnd(), "Organ");
}

TEST_F (FindToolsCommandTest, DiffShowsExactlyTheChangedParameters)
{
    writeLibrary();
    const auto run = runTool ({"diff", libraryPath(), "2", libraryPath(), "4"});
    ASSERT_EQ (run.status, 0) << run.err;

    const auto lines = linesOf (run.out);
    ASSERT_GE (lines.size(), 1);
    EXPECT_EQ (lines[0], "Group\tIndex\tSection\tName\tValue 1\tText 1\tValue 2\tText 2\tState");

    // Byte 200 is one parameter's; the copies' names are the same.
    ASSERT_EQ (lines.size(), 2) << run.out;
    EXPECT_TRUE (lines[1].endsWith ("\tdiffers")) << lines[1];
}

TEST_F (FindToolsCommandTest, DiffOfARenamedCopyListsOnlyTheNameCharacters)
{
    writeLibrary();
    writePreset();
    const auto run = runTool ({"diff", libraryPath(), "2", presetPath(), "8", "--json"});
    ASSERT_EQ (run.status, 0) << run.err;

    const auto document = juce::JSON::parse (juce::String (run.out));
    const auto* parameters = document["parameters"].getArray();
    ASSERT_NE (parameters, nullptr) << run.out;

    juce::StringArray changed;

    for (const auto& parameter : *parameters)
        changed.add (parameter["name"].toString() + "=" + parameter["first"]["text"].toString() + ">" +
                     parameter["second"]["text"].toString());

    // "Fat Bass" against "Big Bass": characters 1 to 3 differ.
    EXPECT_EQ (changed, juce::StringArray ("Program Name 1=F>B", "Program Name 2=a>i", "Program Name 3=t>g"));
    EXPECT_EQ (document["second"]["number"].toString(), "8");
}

TEST_F (FindToolsCommandTest, DiffAllListsEveryParameterMarkingTheDifferences)
{
    writeLibrary();
    const auto run = runTool ({"diff", libraryPath(), "1", libraryPath(), "1", "--all"});
    ASSERT_EQ (run.status, 0) << run.err;

    const auto lines = linesOf (run.out);
    EXPECT_EQ (lines.size(), 1 + 241);

    for (int i = 1; i < lines.size(); ++i)
        EXPECT_TRUE (lines[i].endsWith ("\tsame")) << lines[i];
}

TEST_F (FindToolsCommandTest, DuplicatesFindsRenamedAndIdenticalCopiesButNotAOneByteDifference)
{
    writeLibrary();
    writePreset();
    const auto run = runTool ({"duplicates", libraryPath(), presetPath()});
    ASSERT_EQ (run.status, 0) << run.err;

    const auto fingerprint = xTV200_data::getSoundFingerprint (library.getProgram (1));
    EXPECT_EQ (linesOf (run.out), juce::StringArray ("Sound 1: " + fingerprint + " (3 copies)",
                                                      libraryPath() + "\t002\tFat Bass    \tfirst",
                                                      libraryPath() + "\t003\tFat Bass    \tidentical",
                                                      presetPath() + "\t008\tBig Bass    \trenamed"));
}

TEST_F (FindToolsCommandTest, DuplicatesWithInstalledReadsTheInstalledPresetsFirstAndOnlyForTheFiles)
{
    // The installed bundle holds the organ twice, which the library does not
    // hold: that sound is not the library's concern.
    preset.getProgram (6) = preset.getProgram (5);
    writeLibrary();
    xTV200_file::PresetFileManager manager;
    ASSERT_TRUE (manager.installPresetFile (writePreset()));
    const auto installed = manager.getInstalledFiles();
    ASSERT_EQ (installed.size(), 1);
    const auto installedPath = installed[0].getFullPathName();
    EXPECT_TRUE (installedPath.startsWith (path ("config").getFullPathName())) << installedPath;

    const auto without = runTool ({"duplicates", libraryPath()});
    ASSERT_EQ (without.status, 0) << without.err;
    EXPECT_EQ (without.out.find (installedPath.toStdString()), std::string::npos) << without.out;

    const auto run = runTool ({"duplicates", libraryPath(), "--installed"});
    ASSERT_EQ (run.status, 0) << run.err;
    const auto fingerprint = xTV200_data::getSoundFingerprint (library.getProgram (1));
    EXPECT_EQ (linesOf (run.out), juce::StringArray ("Sound 1: " + fingerprint + " (3 copies)",
                                                      installedPath + "\t008\tBig Bass    \tfirst",
                                                      libraryPath() + "\t002\tFat Bass    \trenamed",
                                                      libraryPath() + "\t003\tFat Bass    \trenamed"));
}

TEST_F (FindToolsCommandTest, DuplicatesJsonAndNoDuplicates)
{
    writePreset();
    const auto none = runTool ({"duplicates", presetPath(), "--json"});
    ASSERT_EQ (none.status, 0) << none.err;
    const auto noneDocument = juce::JSON::parse (juce::String (none.out));
    const auto* groups = noneDocument["duplicates"].getArray();
    ASSERT_NE (groups, nullptr) << none.out;
    EXPECT_TRUE (groups->isEmpty());

    writeLibrary();
    const auto some = runTool ({"duplicates", libraryPath(), "--json"});
    const auto someDocument = juce::JSON::parse (juce::String (some.out));
    const auto* found = someDocument["duplicates"].getArray();
    ASSERT_NE (found, nullptr) << some.out;
    ASSERT_EQ (found->size(), 1) << some.out << some.err;
    const auto* copies = (*found)[0]["copies"].getArray();
    ASSERT_NE (copies, nullptr);
    ASSERT_EQ (copies->size(), 2);
    EXPECT_EQ ((*copies)[1]["copy"].toString(), "identical");
    EXPECT_EQ (static_cast<int> ((*copies)[1]["number"]), 3);
}

TEST_F (FindToolsCommandTest, WrongCommandLinesAndUnreadableFilesAreReported)
{
    writeLibrary();
    const struct
    {
        juce::StringArray arguments;
        int status;
    } cases[] = {
        {{"find"}, 1},
        {{"find", libraryPath(), "--colour", "red"}, 1},
        {{"find", libraryPath(), "--name"}, 1},
        {{"find", path ("notes.txt").getFullPathName()}, 1},
        {{"find", path ("Missing.tvlib").getFullPathName()}, 2},
        {{"duplicates"}, 1},
        {{"duplicates", libraryPath(), path ("Missing.tvpreset").getFullPathName()}, 2},
        {{"diff", libraryPath(), "1", libraryPath()}, 1},
        {{"diff", libraryPath(), "1", libraryPath(), "301"}, 1},
        {{"diff", libraryPath(), "0", libraryPath(), "1"}, 1},
        {{"diff", libraryPath(), "1", path ("Missing.tvprog").getFullPathName(), "1"}, 2},
    };

    for (const auto& testCase : cases)
    {
        const auto run = runTool (testCase.arguments);
        EXPECT_EQ (run.status, testCase.status) << testCase.arguments.joinIntoString (" ");
        EXPECT_TRUE (run.out.empty()) << run.out;
        EXPECT_FALSE (run.err.empty());
    }
}
} // namespace
