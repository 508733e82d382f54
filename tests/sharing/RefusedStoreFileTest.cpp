// A store's file that is there but not read must outlive the store's next
// save: it is moved aside before the save replaces it.

#include "file/RefusedFileKeeper.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/SharingFixtures.h"
#include "sharing/TweetStocker.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
using xTV200_twitter::NewPresetTweetHolder;
using xTV200_twitter::TweetStocker;

juce::MemoryBlock contentOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}

/** What the test needs of a store, for each of the two. */
struct Store
{
    const char* name;
    juce::File (*locate) (const juce::File& preferencesFolder);
    juce::int64 maximumFileSize;
    juce::String document;  // a file of this store with one entry
    juce::String otherRoot; // the same entry under another document element

    /** Opens the store on the file, adds its entry, and saves twice. */
    void (*addAndSaveTwice) (const juce::File& file);

    /** True when the file holds the entry added. */
    bool (*holdsAdded) (const juce::File& file);

    /** True when the file holds the entry of document. */
    bool (*holdsDocumentEntry) (const juce::File& file);
};

twitter::Tweet loggedTweet()
{
    return test::makeSharedTweet (1, "[FAC:001]");
}

twitter::Tweet addedTweet()
{
    return test::makeSharedTweet (2, "[FAC:002]");
}

Store makeTweetLog()
{
    return {
        "tweet log",
        TweetStocker::getLogFile,
        TweetStocker::maximumFileSize,
        TweetStocker::createLogElement ({loggedTweet()})->toString(),
        TweetStocker::createLogElement ({loggedTweet()})->toString().replace ("TweetLog", "TweetLogs"),
        [] (const juce::File& file)
        {
            TweetStocker log (file);
            log.add (addedTweet());
            ASSERT_TRUE (log.save());
            ASSERT_TRUE (log.save());
        },
        [] (const juce::File& file) { return TweetStocker (file).contains (addedTweet().getId()); },
        [] (const juce::File& file) { return TweetStocker (file).contains (loggedTweet().getId()); },
    };
}

int countInFile (const juce::File& file, int slot)
{
    NewPresetTweetHolder counts{juce::File()};
    counts.load (file);
    return counts.getCount ("FAC", slot);
}

Store makeNewTweetCounts()
{
    return {
        "new-tweet counts",
        NewPresetTweetHolder::getListFile,
        NewPresetTweetHolder::maximumFileSize,
        R"(<new_tweet_list><preset name="FAC"><item number="1" value="4"/></preset></new_tweet_list>)",
        R"(<new_tweet_lists><preset name="FAC"><item number="1" value="4"/></preset></new_tweet_lists>)",
        [] (const juce::File& file)
        {
            // The store saves a second time when it is deleted.
            NewPresetTweetHolder counts (file);
            counts.increment ("FAC", 2, juce::dontSendNotification);
            ASSERT_TRUE (counts.save (file));
        },
        [] (const juce::File& file) { return countInFile (file, 2) == 1; },
        [] (const juce::File& file) { return countInFile (file, 1) == 4; },
    };
}

/** Writes the file as one of the kinds a store refuses. */
struct Refusal
{
    const char* name;
    bool (*write) (const Store& store, const juce::File& file);
};

const Refusal refusals[] = {
    {"over the size limit",
     [] (const Store& store, const juce::File& file)
     {
         // A whole document, followed by a hole in the file up to one byte
         // past the limit: no disk space is written for it.
         return file.replaceWithText (store.document) &&
                truncate (file.getFullPathName().toRawUTF8(), store.maximumFileSize + 1) == 0;
     }},
    {"cut short", [] (const Store& store, const juce::File& file)
     { return file.replaceWithText (store.document.dropLastCharacters (10)); }},
    {"other root",
     [] (const Store& store, const juce::File& file) { return file.replaceWithText (store.otherRoot); }},
    {"not XML", [] (const Store&, const juce::File& file) { return file.replaceWithText ("\x01garbage"); }},
};

TEST (RefusedStoreFile, IsKeptAsideByteForByteAndTheNewContentsAreWritten)
{
    for (const auto& store : {makeTweetLog(), makeNewTweetCounts()})
    {
        for (const auto& refusal : refusals)
        {
            SCOPED_TRACE (juce::String (store.name) + ", " + refusal.name);
            test::TemporaryFolder folder;
            const auto file = store.locate (folder.get());
            const auto aside = file::RefusedFileKeeper::getAsideFile (file);
            ASSERT_TRUE (aside.replaceWithText ("an older file aside"));
            ASSERT_TRUE (refusal.write (store, file));
            const auto refused = contentOf (file);

            store.addAndSaveTwice (file);

            EXPECT_TRUE (contentOf (aside) == refused);
            EXPECT_TRUE (store.holdsAdded (file));
            EXPECT_FALSE (store.holdsDocumentEntry (file));
        }
    }
}

TEST (RefusedStoreFile, AFileThatReadsIsReplacedWithNothingAside)
{
    for (const auto& store : {makeTweetLog(), makeNewTweetCounts()})
    {
        SCOPED_TRACE (store.name);
        test::TemporaryFolder folder;
        const auto file = store.locate (folder.get());
        ASSERT_TRUE (file.replaceWithText (store.document));

        store.addAndSaveTwice (file);

        EXPECT_FALSE (file::RefusedFileKeeper::getAsideFile (file).exists());
        EXPECT_TRUE (store.holdsAdded (file));
        EXPECT_TRUE (store.holdsDocumentEntry (file));
    }
}
} // namespace
