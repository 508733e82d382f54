#include "file/LibraryBackups.h"
#include "file/LibraryFileReader.h"
#include "LibraryFileTestSupport.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
using Backups = xTV200_file::LibraryBackups;
using Kind = Backups::Kind;

juce::Time utc (int year, int month, int day, int hours, int minutes, int seconds, int millis)
{
    return juce::Time (year, month - 1, day, hours, minutes, seconds, millis, false);
}

class LibraryBackupsTest : public ::testing::Test
{
protected:
    juce::File backupFolder() const { return folder.getChildFile ("Backups"); }

    test::TemporaryFolder folder;
    std::unique_ptr<xTV200_data::LibraryData> library = test::makeDistinctLibrary();
};

TEST_F (LibraryBackupsTest, KeptCopyReadsBackEqual)
{
    const Backups backups (backupFolder(), 20);
    ASSERT_TRUE (backups.keep (*library, Kind::beforeReceive).wasOk());

    const auto entries = backups.list();
    ASSERT_EQ (entries.size(), 1u);
    EXPECT_EQ (entries[0].kind, Kind::beforeReceive);

    xTV200_data::LibraryData readBack;
    ASSERT_EQ (xTV200_file::LibraryFileReader (readBack).read (entries[0].file), 0);
    EXPECT_TRUE (readBack == *library);
}

TEST_F (LibraryBackupsTest, NamesCarryTimeAndKindAndSortByTime)
{
    struct Case
    {
        juce::Time time;
        Kind kind;
        const char* name;
    };
    const Case cases[] = {
        { utc (2026, 1, 2, 3, 4, 5, 6), Kind::beforeReceive, "backup-20260102-030405-006-receive.tvlib" },
        { utc (2026, 12, 31, 23, 59, 59, 999), Kind::beforeWrite, "backup-20261231-235959-999-write.tvlib" },
        { utc (2027, 1, 1, 0, 0, 0, 0), Kind::beforeReceive, "backup-20270101-000000-000-receive.tvlib" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (Backups::makeFileName (c.time, c.kind), juce::String (c.name));
        Backups::Entry entry { {}, {}, Kind::beforeReceive };
        ASSERT_TRUE (Backups::parse (c.name, entry)) << c.name;
        EXPECT_EQ (entry.time, c.time) << c.name;
        EXPECT_EQ (entry.kind, c.kind) << c.name;
    }

    // Kept out of order, listed newest first.
    const Backups backups (backupFolder(), 20);
    for (const int index : { 1, 2, 0 })
        ASSERT_TRUE (backups.keep (*library, cases[index].kind, cases[index].time).wasOk());

    const auto entries = backups.list();
    ASSERT_EQ (entries.size(), 3u);
    for (size_t index = 0; index < 3; ++index)
        EXPECT_EQ (entries[index].file.getFileName(), juce::String (cases[2 - index].name));
}

TEST_F (LibraryBackupsTest, RejectsNamesOutsideThePattern)
{
    for (const char* name : { "backup-20260102-030405-006-receive.tvlib.tmp", "backup-20260102-030405-006-other.tvlib",
                              "Backup-20260102-030405-006-write.tvlib", "backup-2026012-030405-006-write.tvlib",
                              "backup-20261302-030405-006-write.tvlib", "backup-20260102-030405-0x6-write.tvlib",
                              "my library.tvlib", "backup-20260102-030405-006-write.syx" })
    {
        Backups::Entry entry { {}, {}, Kind::beforeReceive };
        EXPECT_FALSE (Backups::parse (name, entry)) << name;
    }
}

TEST_F (LibraryBackupsTest, SameMillisecondGivesDistinctCopies)
{
    const Backups backups (backupFolder(), 20);
    const auto time = utc (2026, 5, 5, 5, 5, 5, 5);
    ASSERT_TRUE (backups.keep (*library, Kind::beforeWrite, time).wasOk());
    ASSERT_TRUE (backups.keep (*library, Kind::beforeWrite, time).wasOk());
    EXPECT_EQ (backups.list().size(), 2u);
}

TEST_F (LibraryBackupsTest, PruningKeepsTheNewestOfOursAndNothingElse)
{
    ASSERT_TRUE (backupFolder().createDirectory().wasOk());
    const juce::StringArray others { "my library.tvlib", "backup-notes.txt", "backup-20200101-000000-000-old.tvlib" };
    for (const auto& name : others)
        ASSERT_TRUE (backupFolder().getChildFile (name).replaceWithText ("user data"));

    const Backups backups (backupFolder(), 3);
    for (int minute = 0; minute < 5; ++minute)
        ASSERT_TRUE (backups.keep (*library, Kind::beforeReceive, utc (2026, 6, 1, 12, minute, 0, 0)).wasOk());

    const auto entries = backups.list();
    ASSERT_EQ (entries.size(), 3u);
    for (size_t index = 0; index < 3; ++index)
        EXPECT_EQ (entries[index].time, utc (2026, 6, 1, 12, 4 - (int) index, 0, 0));

    for (const auto& name : others)
        EXPECT_EQ (backupFolder().getChildFile (name).loadFileAsString(), "user data") << name;
}

TEST_F (LibraryBackupsTest, CopyThatCannotBeWrittenFailsWithAMessage)
{
    // A file where the folder should be: fails even for root.
    ASSERT_TRUE (backupFolder().replaceWithText ("not a folder"));
    const Backups backups (backupFolder(), 20);

    const auto result = backups.keep (*library, Kind::beforeReceive);
    EXPECT_TRUE (result.failed());
    EXPECT_TRUE (result.getErrorMessage().contains (backupFolder().getFullPathName()));
    EXPECT_TRUE (backups.list().empty());
}
} // namespace
