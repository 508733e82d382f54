#include "file/AtomicFileReplacer.h"
#include "file/FileResultCodes.h"
#include "file/ReplacementFile.h"
#include "support/TemporaryFolder.h"

#include <csignal>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace
{
using file::AtomicFileReplacer;
using file::ReplacementFile;
namespace WriteResult = file::WriteResult;

juce::MemoryBlock filledBlock (size_t size, char fill)
{
    juce::MemoryBlock block (size);
    block.fillWith (static_cast<juce::uint8> (fill));
    return block;
}

/** Saves as AtomicFileReplacer does, or, with unnamedAllowed false, as it
    does where the file system refuses files without a name. */
bool save (const juce::File& target, const juce::MemoryBlock& bytes, bool unnamedAllowed)
{
    if (unnamedAllowed)
        return AtomicFileReplacer::write (target, bytes) == WriteResult::noError;

    ReplacementFile::removeStaleTemporaries (target.getParentDirectory());
    ReplacementFile named (target.getParentDirectory(), false);
    return ! named.isUnnamed() && named.write (bytes.getData(), bytes.getSize()) && named.replace (target);
}

/** A child process that saves the target again and again, alternating two
    contents, and writes a byte into a pipe after every finished save. */
class SavingChild final
{
public:
    SavingChild (const juce::File& target, const juce::MemoryBlock& first, const juce::MemoryBlock& second,
                 bool unnamedAllowed)
    {
        int ends[2];

        if (pipe (ends) != 0)
            return;

        pid = fork();

        if (pid == 0)
        {
            close (ends[0]);

            // Only the writer and plain system calls run here: the child of a
            // threaded process must not rely on anything another thread held.
            for (int round = 0;; ++round)
            {
                if (! save (target, round % 2 == 0 ? second : first, unnamedAllowed) ||
                    ::write (ends[1], "s", 1) != 1)
                    _exit (1);
            }
        }

        close (ends[1]);
        readEnd = ends[0];
    }

    ~SavingChild()
    {
        stop();

        if (readEnd >= 0)
            close (readEnd);
    }

    /** Waits for this many finished saves; false when the child ends or
        half a minute passes first. */
    bool waitForSaves (int count)
    {
        for (int received = 0; received < count; ++received)
        {
            pollfd request {readEnd, POLLIN, 0};
            char byte = 0;

            if (poll (&request, 1, 30000) != 1 || read (readEnd, &byte, 1) != 1)
                return false;
        }

        return true;
    }

    /** Kills the child wherever it stands, as a crash or a power cut would. */
    void stop()
    {
        if (pid > 0)
        {
            kill (pid, SIGKILL);
            waitpid (pid, nullptr, 0);
            pid = -1;
        }
    }

    bool started() const noexcept { return pid > 0 && readEnd >= 0; }

private:
    pid_t pid = -1;
    int readEnd = -1;

    JUCE_DECLARE_NON_COPYABLE (SavingChild)
};

class InterruptedSaveTest : public testing::Test
{
protected:
    juce::StringArray otherFiles() const
    {
        juce::StringArray names;

        for (const auto& child : folder.get().findChildFiles (juce::File::findFilesAndDirectories, false, "*",
                                                              juce::File::FollowSymlinks::no))
            if (child != target)
                names.add (child.getFileName());

        names.sort (false);
        return names;
    }

    test::TemporaryFolder folder;
    const juce::File target = folder.getChildFile ("Mine.tvlib");

    // Large enough that a kill lands in the middle of writing or flushing.
    const juce::MemoryBlock oldBytes = filledBlock (1 << 20, 'o');
    const juce::MemoryBlock newBytes = filledBlock (1 << 20, 'n');
};
} // namespace

TEST_F (InterruptedSaveTest, SavesKilledPartWayKeepTheFileWholeAndLeaveNoTemporaryFile)
{
    for (const bool unnamedAllowed : {true, false})
    {
        SCOPED_TRACE (unnamedAllowed ? "unnamed temporary files" : "named temporary files");
        ASSERT_EQ (AtomicFileReplacer::write (target, oldBytes), WriteResult::noError);

        for (int round = 0; round < 20; ++round)
        {
            SavingChild child (target, oldBytes, newBytes, unnamedAllowed);
            ASSERT_TRUE (child.started());
            ASSERT_TRUE (child.waitForSaves (1 + round % 3)) << "round " << round;
            child.stop();

            juce::MemoryBlock content;
            ASSERT_TRUE (target.loadFileAsData (content));
            EXPECT_TRUE (content == oldBytes || content == newBytes) << "round " << round;

            // Every save clears what earlier ones left, so at most the last
            // one's file can be there (and of an unnamed one, only when the
            // kill fell between its naming and its renaming).
            EXPECT_LE (otherFiles().size(), 1) << "round " << round << ": " << otherFiles().joinIntoString (" ");
        }

        ASSERT_EQ (AtomicFileReplacer::write (target, oldBytes), WriteResult::noError);
        EXPECT_TRUE (otherFiles().isEmpty()) << otherFiles().joinIntoString (" ");
    }
}

TEST_F (InterruptedSaveTest, ANamedTemporaryFileIsKeptWhileItsSaveRunsAndGoneAfterIt)
{
    {
        ReplacementFile named (folder.get(), false);
        ASSERT_TRUE (named.isOpen());
        ASSERT_EQ (otherFiles().size(), 1);
        EXPECT_TRUE (ReplacementFile::isTemporaryName (otherFiles()[0])) << otherFiles()[0];

        ReplacementFile::removeStaleTemporaries (folder.get());
        EXPECT_EQ (otherFiles().size(), 1);

        ASSERT_TRUE (named.write (newBytes.getData(), newBytes.getSize()));
        ASSERT_TRUE (named.replace (target));
    }

    EXPECT_TRUE (otherFiles().isEmpty()) << otherFiles().joinIntoString (" ");
    juce::MemoryBlock content;
    ASSERT_TRUE (target.loadFileAsData (content));
    EXPECT_TRUE (content == newBytes);
}

TEST_F (InterruptedSaveTest, ASaveRemovesOnlyLeftoversOfItsOwnKind)
{
    const auto makeFile = [this] (const char* name)
    { ASSERT_TRUE (folder.getChildFile (name).replaceWithText (name)); };

    // Files that merely look like a leftover.
    const juce::StringArray lookalikes {
        ".Mine_temp1a2b3c4d.tvlib",            ".tolmvesk-save-0123456789abcde.tmp",
        ".tolmvesk-save-0123456789ABCDEF.tmp", "tolmvesk-save-0123456789abcdef.tmp",
        ".tolmvesk-save-0123456789abcdef.tmp.bak",
    };

    for (const auto& name : lookalikes)
        makeFile (name.toRawUTF8());

    // A folder and a link of the leftovers' name, and the file of a save
    // still running in another process (it holds the lock).
    ASSERT_TRUE (folder.getChildFile (".tolmvesk-save-00000000000000aa.tmp").createDirectory());
    makeFile ("Linked.txt");
    ASSERT_TRUE (folder.getChildFile ("Linked.txt")
                     .createSymbolicLink (folder.getChildFile (".tolmvesk-save-00000000000000bb.tmp"), false));
    makeFile (".tolmvesk-save-00000000000000cc.tmp");
    const auto running =
        open (folder.getChildFile (".tolmvesk-save-00000000000000cc.tmp").getFullPathName().toRawUTF8(), O_RDONLY);
    ASSERT_GE (running, 0);
    ASSERT_EQ (flock (running, LOCK_EX), 0);

    // What a killed save left.
    makeFile (".tolmvesk-save-00000000000000dd.tmp");

    EXPECT_EQ (AtomicFileReplacer::write (target, oldBytes), WriteResult::noError);
    close (running);

    auto expected = lookalikes;
    expected.addArray ({".tolmvesk-save-00000000000000aa.tmp", "Linked.txt", ".tolmvesk-save-00000000000000bb.tmp",
                        ".tolmvesk-save-00000000000000cc.tmp"});
    expected.sort (false);
    EXPECT_EQ (otherFiles(), expected);

    for (const auto& name : lookalikes)
        EXPECT_EQ (folder.getChildFile (name).loadFileAsString(), name);

    EXPECT_EQ (folder.getChildFile ("Linked.txt").loadFileAsString(), "Linked.txt");
}
