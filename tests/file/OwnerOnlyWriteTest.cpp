#include "file/AtomicFileReplacer.h"
#include "file/FileResultCodes.h"
#include "file/ReplacementFile.h"
#include "support/ScopedUmask.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
using file::AtomicFileReplacer;
using file::ReplacementFile;

int modeOf (const juce::File& file)
{
    return test::getPermissionBits (file.getFullPathName().toRawUTF8());
}

juce::Array<juce::File> temporariesIn (const juce::File& folder)
{
    juce::Array<juce::File> found;

    for (const auto& entry : folder.findChildFiles (juce::File::findFiles, false, ".*"))
        if (ReplacementFile::isTemporaryName (entry.getFileName()))
            found.add (entry);

    return found;
}

TEST (OwnerOnlyWrite, UsualFilesKeepTheModeOfAnyNewFile)
{
    const test::ScopedUmask noMask (0);
    const test::TemporaryFolder folder;
    const auto target = folder.getChildFile ("usual.txt");

    ASSERT_EQ (AtomicFileReplacer::write (target, "abc", 3), file::WriteResult::noError);
    EXPECT_EQ (modeOf (target), 0666);
}

TEST (OwnerOnlyWrite, NewAndReplacedFilesAreForTheOwnerAlone)
{
    const test::ScopedUmask noMask (0);
    const test::TemporaryFolder folder;
    const auto target = folder.getChildFile ("secret.txt");

    ASSERT_EQ (AtomicFileReplacer::write (target, "abc", 3, AtomicFileReplacer::Access::ownerOnly),
               file::WriteResult::noError);
    EXPECT_EQ (modeOf (target), 0600);

    ASSERT_EQ (chmod (target.getFullPathName().toRawUTF8(), 0644), 0);
    ASSERT_EQ (AtomicFileReplacer::write (target, "def", 3, AtomicFileReplacer::Access::ownerOnly),
               file::WriteResult::noError);
    EXPECT_EQ (modeOf (target), 0600);
    EXPECT_EQ (target.loadFileAsString(), "def");
}

TEST (OwnerOnlyWrite, TheNamedTemporaryIsForTheOwnerAloneWhileItIsWritten)
{
    const test::ScopedUmask noMask (0);
    const test::TemporaryFolder folder;

    ReplacementFile named (folder.get(), false, ReplacementFile::Permissions::ownerOnly);
    ASSERT_TRUE (named.isOpen());
    ASSERT_FALSE (named.isUnnamed());

    const auto beforeWriting = temporariesIn (folder.get());
    ASSERT_EQ (beforeWriting.size(), 1);
    EXPECT_EQ (modeOf (beforeWriting[0]), 0600);

    ASSERT_TRUE (named.write ("secret", 6));
    EXPECT_EQ (modeOf (beforeWriting[0]), 0600);

    const auto target = folder.getChildFile ("secret.txt");
    ASSERT_TRUE (named.replace (target));
    EXPECT_EQ (modeOf (target), 0600);
}

TEST (OwnerOnlyWrite, AnUnnamedTemporaryGetsItsNameForTheOwnerAlone)
{
    const test::ScopedUmask noMask (0);
    const test::TemporaryFolder folder;

    ReplacementFile unnamed (folder.get(), true, ReplacementFile::Permissions::ownerOnly);
    ASSERT_TRUE (unnamed.isOpen());
    ASSERT_TRUE (unnamed.write ("secret", 6));

    const auto target = folder.getChildFile ("secret.txt");
    ASSERT_TRUE (unnamed.replace (target));
    EXPECT_EQ (modeOf (target), 0600);
}
} // namespace
