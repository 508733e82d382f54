#include "data/LibraryData.h"
#include "data/PresetData.h"
#include "file/FileResultCodes.h"
#include "file/LibraryFileReader.h"
#include "file/PresetFileReader.h"
#include "file/ProgramFileReader.h"
#include "file/TonexaLibraryDataImporter.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace
{
namespace ReadResult = file::ReadResult;

/** Every reader the librarian and the tool open files with, by the kind of
    file it reads. */
struct ReaderKind
{
    const char* name;
    const char* extension;
    std::function<int (const juce::File&)> read;
};

std::vector<ReaderKind> readerKinds()
{
    return {
        {"library", ".tvlib",
         [] (const juce::File& file)
         {
             auto library = std::make_unique<xTV200_data::LibraryData>();
             return xTV200_file::LibraryFileReader (*library).read (file);
         }},
        {"program", ".tvprog",
         [] (const juce::File& file)
         {
             xTV200_data::ProgramData program;
             return xTV200_file::ProgramFileReader (program).read (file);
         }},
        {"preset", ".tvpreset",
         [] (const juce::File& file)
         {
             auto preset = std::make_unique<xTV200_data::PresetData>();
             return xTV200_file::PresetFileReader (*preset).read (file);
         }},
        {"older editor's library", ".XTV200_all",
         [] (const juce::File& file)
         {
             auto library = std::make_unique<xTV200_data::LibraryData>();
             return xTV200_file::TonexaLibraryDataImporter (*library).read (file);
         }},
    };
}

class FileOpenFailureTest : public ::testing::Test
{
protected:
    juce::File make (const char* stem, const char* extension) const
    {
        return folder.getChildFile (juce::String (stem) + extension);
    }

    test::TemporaryFolder folder;
};

TEST_F (FileOpenFailureTest, APathThatCannotBeOpenedGivesCode1ForEveryKind)
{
    for (const auto& kind : readerKinds())
    {
        SCOPED_TRACE (kind.name);

        const auto directory = make ("Folder", kind.extension);
        ASSERT_TRUE (directory.createDirectory());

        // A link to itself cannot be opened, not even by root.
        const auto loop = make ("Loop", kind.extension);
        std::filesystem::create_symlink (loop.getFileName().toStdString(),
                                         loop.getFullPathName().toStdString());

        EXPECT_EQ (kind.read (make ("Missing", kind.extension)), ReadResult::openFile) << "missing";
        EXPECT_EQ (kind.read (directory), ReadResult::openFile) << "folder";
        EXPECT_EQ (kind.read (loop), ReadResult::openFile) << "link loop";
    }
}

TEST_F (FileOpenFailureTest, AFileWithoutReadPermissionGivesCode1ForEveryKind)
{
    // Root reads a file whatever its permissions say.
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, for whom no permission makes a file unreadable";

    for (const auto& kind : readerKinds())
    {
        SCOPED_TRACE (kind.name);
        const auto file = make ("Locked", kind.extension);
        ASSERT_TRUE (file.replaceWithText ("whatever is inside"));
        ASSERT_TRUE (file.setReadOnly (true));
        std::filesystem::permissions (file.getFullPathName().toStdString(), std::filesystem::perms::none);

        EXPECT_EQ (kind.read (file), ReadResult::openFile);
    }
}

TEST_F (FileOpenFailureTest, AFileThatOpensButIsNoArchiveKeepsItsOwnCode)
{
    const std::map<juce::String, int> expected = {{".tvlib", ReadResult::failedToUncompressZipFile},
                                                  {".tvprog", ReadResult::failedToUncompressZipFile},
                                                  {".tvpreset", ReadResult::failedToUncompressZipFile},
                                                  {".XTV200_all", ReadResult::invalidType}};

    for (const auto& kind : readerKinds())
    {
        SCOPED_TRACE (kind.name);

        for (const auto* content : {"", "not a zip archive"})
        {
            const auto file = make ("Text", kind.extension);
            ASSERT_TRUE (file.replaceWithText (content));
            EXPECT_EQ (kind.read (file), expected.at (kind.extension)) << '"' << content << '"';
        }
    }
}
} // namespace
