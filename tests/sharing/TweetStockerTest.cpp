// The tweet log: each tweet once, in id order, trimmed to its maximum size,
// related to its programs, and its file read without harm and replaced whole.

#include "sharing/TweetStocker.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/SharingFixtures.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
using xTV200_twitter::PresetTweetRelationHolder;
using xTV200_twitter::TweetStocker;

// Lists the ids in the log's own order, position 0 first, so that a test can compare that order
// with an expected list in one assertion.
juce::StringArray idsOf (const TweetStocker& log)
{
    juce::StringArray ids;

    for (int i = 0; i < log.getCount(); ++i)
        ids.add (log.getTweet (i).getId());

    return ids;
}

// Raw bytes rather than text, so that an interrupted save can be checked byte for byte against the
// file as it was before.
juce::MemoryBlock contentOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}

// The id that the fixture gives a serial, whatever its text, so that tests name tweets by serial
// without depending on the id format.
juce::String idOf (juce::int64 serial)
{
    return test::makeSharedTweet (serial, {}).getId();
}

// Each test gets its own empty folder. The folder is declared before the file because members are
// built in declaration order, and getLogFile needs the folder to exist.
class TweetLog : public ::testing::Test
{
protected:
    test::TemporaryFolder folder;
    juce::File file = TweetStocker::getLogFile (folder.get());
};

TEST_F (TweetLog, LivesInTheTwitterFolderOfThePreferences)
{
    EXPECT_EQ (file, folder.getChildFile ("Twitter/TweetLogs.xml"));
    // Nothing else here makes the folder, so the test expects getLogFile itself to create it.
    EXPECT_TRUE (folder.getChildFile ("Twitter").isDirectory());
}

TEST_F (TweetLog, KeepsEachIdOnceAndSortsByIdAscending)
{
    TweetStocker log (file);

    EXPECT_TRUE (log.add (test::makeSharedTweet (3, "c")));
    EXPECT_TRUE (log.add (test::makeSharedTweet (1, "a")));
    // A duplicate id is refused before any sorting, so the id lookup must already cover tweets
    // that have been added but not yet sorted.
    EXPECT_FALSE (log.add (test::makeSharedTweet (3, "c again")));

    // Empty ids and ids with control characters are refused, because the file could not carry them
    // back.
    for (const auto* id : {"", "12\x01", "12\r", "12\n"})
    {
        auto unstorable = test::makeSharedTweet (4, "d");
        unstorable.setId (id);
        EXPECT_FALSE (log.add (unstorable)) << id;
    }

    EXPECT_TRUE (log.add (test::makeSharedTweet (2, "b")));
    EXPECT_EQ (log.getCount(), 3);

    // Three tweets are far below the default maximum, so this only orders them: serials 3, 1, 2
    // become 1, 2, 3.
    log.sortAndTrim();

    EXPECT_EQ (idsOf (log), juce::StringArray (idOf (1), idOf (2), idOf (3)));
    EXPECT_EQ (log.getTweet (2).getText(), "c");
    // The id is still known after sorting has moved the tweets.
    EXPECT_FALSE (log.add (test::makeSharedTweet (1, "a after sorting")));
    // A position outside 0..count-1 gives a default tweet rather than failing.
    EXPECT_EQ (log.getTweet (-1), twitter::Tweet());
    EXPECT_EQ (log.getTweet (3), twitter::Tweet());
}

// A search adds a page at a time, older pages after newer ones; a tweet the
// user posts comes in between. Only the added tweets are sorted and merged in,
// and the index of positions must follow every move.
TEST_F (TweetLog, PagesAddedInAnyOrderMergeIntoIdOrderAndKeepTheIndexTrue)
{
    TweetStocker log (file);
    std::set<juce::int64> logged;

    // Builds the expected ids from the set in ascending serial order; the log is expected to sort
    // ids in that same order.
    const auto loggedIds = [&logged]
    {
        juce::StringArray ids;

        for (const auto serial : logged)
            ids.add (idOf (serial));

        return ids;
    };

    // Each page lands differently. The first two leave 18, 19, 20, 38, 39, 40. The third adds 30,
    // 21 and 5, while its 39 is refused as a duplicate. Later pages bring a new oldest tweet, a
    // new newest one and tweets among the logged ones.
    for (const auto& page : std::vector<std::vector<juce::int64>>{
             {40, 39, 38}, {18, 19, 20}, {39, 30, 21, 5}, {50, 45}, {1}, {60, 10, 35}, {11, 12, 13}})
    {
        for (const auto serial : page)
        {
            log.add (test::makeSharedTweet (serial, {}));
            logged.insert (serial);
        }

        // The log is sorted once per page, as a search does, and not once per tweet.
        log.sortAndTrim();
        ASSERT_EQ (idsOf (log), loggedIds());
    }

    // Removes a middle, the last, the first and another middle id, so that later tweets move up
    // each time.
    for (const auto serial : {30, 60, 1, 39})
    {
        EXPECT_TRUE (log.remove (idOf (serial))) << serial;
        logged.erase (serial);
        EXPECT_EQ (idsOf (log), loggedIds()) << serial;
    }

    // Serial 45 is still refused, while 30 is taken again because its removal dropped its id from
    // the lookup.
    EXPECT_FALSE (log.add (test::makeSharedTweet (45, "again")));
    EXPECT_TRUE (log.add (test::makeSharedTweet (30, "back")));
}

// The maximum, how many tweets are added, how many must remain, and whether sortAndTrim must have
// written the file.
struct TrimCase
{
    int maxLogSize;
    int numTweets;
    int expectedCount;
    bool saved;
};

class TweetLogTrimming : public TweetLog, public ::testing::WithParamInterface<TrimCase>
{
};

TEST_P (TweetLogTrimming, KeepsTheHighestIdsAndSavesWhenAtTheLimit)
{
    const auto& c = GetParam();
    TweetStocker log (file, c.maxLogSize);

    // Added newest first, so that only sorting puts them in order.
    for (int serial = c.numTweets; serial >= 1; --serial)
        log.add (test::makeSharedTweet (serial, "t"));

    log.sortAndTrim();

    ASSERT_EQ (log.getCount(), c.expectedCount);
    // The highest ids survive. With 1050 tweets and a maximum of 1000, the first kept is serial
    // 1050 - 1000 + 1 = 51.
    EXPECT_EQ (log.getTweet (0).getId(), idOf (c.numTweets - c.expectedCount + 1));
    EXPECT_EQ (log.getTweet (c.expectedCount - 1).getId(), idOf (c.numTweets));
    // The file is written only when the count reaches the maximum: 1000 of 1000 saves, 999 of 1000
    // does not.
    EXPECT_EQ (file.existsAsFile(), c.saved);

    if (c.saved)
    {
        // Reading the file back with the same maximum must give the trimmed list.
        EXPECT_EQ (idsOf (TweetStocker (file, c.maxLogSize)), idsOf (log));
    }
}

// The last case shows that a maximum of zero still keeps one tweet.
INSTANTIATE_TEST_SUITE_P (Sizes, TweetLogTrimming,
                          ::testing::Values (TrimCase{1000, 1050, 1000, true},
                                             TrimCase{1000, 1000, 1000, true},
                                             TrimCase{1000, 999, 999, false}, TrimCase{5, 6, 5, true},
                                             TrimCase{0, 3, 1, true}));

TEST_F (TweetLog, RemovingATweetSavesAndEmptiesItsProgramsList)
{
    TweetStocker log (file);
    log.add (test::makeSharedTweet (1, "[FAC:001]"));
    log.add (test::makeSharedTweet (2, "[FAC:002]"));
    log.add (test::makeSharedTweet (3, "[FAC:001]"));
    log.sortAndTrim();

    PresetTweetRelationHolder relations;
    log.rebuildRelations (relations);
    // "[FAC:002]" relates to slot 1, and serial 2 sits at position 1.
    EXPECT_EQ (relations.getTweetPositions ("FAC", 1), juce::Array<int> (1));

    EXPECT_FALSE (log.remove ("no such id"));
    // A failed removal leaves the file unwritten.
    EXPECT_FALSE (file.existsAsFile());
    EXPECT_TRUE (log.remove (idOf (2)));
    EXPECT_TRUE (file.existsAsFile());

    // Removal does not update the relations; they must be rebuilt, since serial 3 has moved from
    // position 2 to position 1.
    log.rebuildRelations (relations);
    EXPECT_TRUE (relations.getTweetPositions ("FAC", 1).isEmpty());
    EXPECT_EQ (relations.getTweetPositions ("FAC", 0), juce::Array<int> (0, 1));
    EXPECT_EQ (idsOf (TweetStocker (file)), juce::StringArray (idOf (1), idOf (3)));

    // Later tweets moved up: the index must follow them.
    EXPECT_TRUE (log.remove (idOf (3)));
    EXPECT_EQ (idsOf (log), juce::StringArray (idOf (1)));
}

TEST_F (TweetLog, SavesAndReadsBackEveryFieldAndClearsToAnEmptyLog)
{
    // Tab, multibyte UTF-8, markup characters and an ampersand in a URL must all survive a save
    // and a read unchanged.
    auto tweet =
        test::makeSharedTweet (7, juce::String::fromUTF8 ("Tab\there, \xe9\x9f\xb3 & <b> [FAC:007]"));
    tweet.addUrl ("https://example.com/x?a=1&b=2", "https://t.co/x");

    {
        TweetStocker log (file);
        log.add (tweet);
        ASSERT_TRUE (log.save());
    }

    TweetStocker reread (file);
    ASSERT_EQ (reread.getCount(), 1);
    EXPECT_EQ (reread.getTweet (0), tweet);
    EXPECT_TRUE (reread.contains (tweet.getId()));

    // After clear and save, the file still holds a document with the TweetLog root, which reads
    // back as zero tweets.
    reread.clear();
    ASSERT_TRUE (reread.save());
    EXPECT_EQ (TweetStocker (file).getCount(), 0);
    EXPECT_TRUE (file.loadFileAsString().contains ("TweetLog"));
}

// The text is written to the file as it stands; expectedCount is how many tweets the log must read
// from it.
struct DamagedCase
{
    const char* name;
    juce::String text;
    int expectedCount;
};

class DamagedTweetLog : public TweetLog, public ::testing::WithParamInterface<DamagedCase>
{
};

// One tweet's element without an XML header, so that documents can be put together by hand.
juce::String tweetElement (juce::int64 serial)
{
    return test::makeSharedTweet (serial, "[FAC:001]")
        .toXml()
        ->toString (juce::XmlElement::TextFormat().withoutHeader());
}

// Depth 100000 tests that deep nesting is refused rather than followed.
juce::String nested (int depth)
{
    return juce::String::repeatedString ("<a>", depth) + juce::String::repeatedString ("</a>", depth);
}

TEST_P (DamagedTweetLog, ReadsOnlyWholeTweetsOfAWholeDocument)
{
    const auto& c = GetParam();
    ASSERT_TRUE (file.replaceWithText (c.text));

    TweetStocker log (file);

    EXPECT_EQ (log.getCount(), c.expectedCount) << c.name;

    for (int i = 0; i < log.getCount(); ++i)
        EXPECT_TRUE (log.getTweet (i).getId().isNotEmpty()) << c.name;
}

// A document cut short gives no tweets at all, not the ones before the cut. The root name must
// match exactly, including case. Duplicates are read once, a tweet whose id the replace call
// spoils with a control character is dropped, foreign children and text are skipped, and an entity
// declaration rejects the whole file.
INSTANTIATE_TEST_SUITE_P (
    Files, DamagedTweetLog,
    ::testing::Values (
        DamagedCase{"whole", "<TweetLog>" + tweetElement (1) + tweetElement (2) + "</TweetLog>", 2},
        DamagedCase{
            "cut short",
            ("<TweetLog>" + tweetElement (1) + tweetElement (2) + "</TweetLog>").dropLastCharacters (40), 0},
        DamagedCase{"other root", "<TweetLogs>" + tweetElement (1) + "</TweetLogs>", 0},
        DamagedCase{"root in other case", "<tweetlog>" + tweetElement (1) + "</tweetlog>", 0},
        DamagedCase{"duplicate ids", "<TweetLog>" + tweetElement (1) + tweetElement (1) + "</TweetLog>", 1},
        DamagedCase{"control character in an id",
                    "<TweetLog>" + tweetElement (1) +
                        tweetElement (2).replace ("00002<", "0\x02"
                                                            "02<") +
                        "</TweetLog>",
                    1},
        DamagedCase{"foreign children", "<TweetLog><x/>" + tweetElement (1) + "<tweet/>text</TweetLog>", 1},
        DamagedCase{"deep nesting", "<TweetLog>" + nested (100000) + "</TweetLog>", 0},
        DamagedCase{"entity", "<!DOCTYPE a [<!ENTITY e \"x\">]><TweetLog>&e;</TweetLog>", 0},
        DamagedCase{"empty", "", 0},
        DamagedCase{"binary", juce::String::charToString (0xfffd) + "\x01\x02<<>>", 0}),
    [] (const auto& testInfo)
    { return juce::String (testInfo.param.name).replaceCharacter (' ', '_').toStdString(); });

TEST_F (TweetLog, AFileAboveTheSizeBoundIsNotRead)
{
    const auto document = "<TweetLog>" + tweetElement (1) + "</TweetLog>";
    ASSERT_TRUE (file.replaceWithText (document));
    EXPECT_EQ (TweetStocker (file).getCount(), 1);

    // The same document, padded with blanks past the bound.
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());
    // Appends the blanks after the document, leaving the document itself unchanged.
    out.setPosition (file.getSize());
    // Padding by the whole bound puts the file above it whatever the document's own length.
    out.writeRepeatedByte (' ', static_cast<size_t> (TweetStocker::maximumFileSize));
    out.flush();

    // The file is still a well-formed document; only its size keeps it from being read.
    EXPECT_EQ (TweetStocker (file).getCount(), 0);
}

TEST_F (TweetLog, AnInterruptedSaveKeepsTheOldFile)
{
    TweetStocker log (file);
    log.add (test::makeSharedTweet (1, "[FAC:001]"));
    ASSERT_TRUE (log.save());
    const auto before = contentOf (file);

    for (int serial = 2; serial <= 200; ++serial)
        log.add (test::makeSharedTweet (serial, "[FAC:002]"));

    {
        // The new log is far larger than the limit: writing it is cut short.
        const test::ScopedFileSizeLimit limit (static_cast<rlim_t> (before.getSize() + 100));
        // The process-wide file size limit makes the write fail partway, and save must report
        // that.
        EXPECT_FALSE (log.save());
    }

    // The old file is left byte for byte as it was, so the new content cannot have been written
    // into it in place.
    EXPECT_EQ (contentOf (file), before);
    EXPECT_EQ (idsOf (TweetStocker (file)), juce::StringArray (idOf (1)));
    // No partly written file is left beside the log.
    EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);
}
} // namespace

namespace
{
TEST_F (TweetLog, ALogOfAGivenFileIsNotSavedWhenDeletedAndHonoursANewMaximum)
{
    {
        TweetStocker log (file);
        log.add (test::makeSharedTweet (1, "a"));
    }

    // Destroying a log does not save it.
    EXPECT_FALSE (file.existsAsFile());

    TweetStocker log (file, 10);
    for (int serial = 1; serial <= 5; ++serial)
        log.add (test::makeSharedTweet (serial, "a"));

    // A new maximum takes effect at the next sortAndTrim: five tweets with a maximum of 3 keep
    // serials 3, 4 and 5.
    log.setMaxLogSize (3);
    log.sortAndTrim();
    EXPECT_EQ (idsOf (log), juce::StringArray (idOf (3), idOf (4), idOf (5)));
}
} // namespace

namespace
{
/** What an id must be for the file to keep it, character by character. */
bool isStorableByEveryCharacter (const juce::String& id)
{
    // Text of whitespace alone reads back as no text.
    if (id.trim().isEmpty())
        return false;

    // getAndAdvance decodes one code point at a time, so multibyte characters are checked whole.
    for (auto p = id.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        // Bars whatever XML 1.0 does not allow as a character, and also tab, line feed and
        // carriage return. DEL (0x7f) passes.
        if (c < 0x20 || (c > 0xd7ff && c < 0xe000) || c == 0xfffe || c == 0xffff || c > 0x10ffff)
            return false;
    }

    return true;
}

TEST (TweetLogIds, AreStorableExactlyWhenEveryCharacterIs)
{
    // ASCII before, after and between wider characters; the first and last
    // barred code points; broken and overlong sequences.
    for (const auto* bytes :
         {"", "1600000000000000001", "12\x01", "\x1f", " ", "   ", " 1 ", "~\x7f", "12\xc3\xa9", "\xc3\xa9\x01",
          "a\xed\x9f\xbf", "a\xed\xa0\x80", "\xee\x80\x80" "b", "\xef\xbf\xbe", "\xef\xbf\xbf", "\xef\xbf\xbd",
          "\xf4\x8f\xbf\xbf", "\xf4\x90\x80\x80", "\xf7\xbf\xbf\xbf", "1\x80", "1\xc3", "\xc0\x80", "\xc0\x9f",
          "\xc1\xbf", "\xe0\x80\x81", "x\xff", "\xfe", "\xc3\xa9\xc3", "9\xe9\x9f\xb3\x0a", "a\xf0\x9f\x8e\xb9z"})
    {
        // Malformed byte sequences are decoded once, and both the log and the checker judge the
        // same decoded string, so they must agree however the bytes were decoded.
        const juce::String id{juce::CharPointer_UTF8 (bytes)};
        EXPECT_EQ (TweetStocker::isStorableId (id), isStorableByEveryCharacter (id)) << id;
    }
}
} // namespace

namespace
{
// An id the log takes must be there after a reload, or the tweet would be
// logged, vanish, and never be known again.
TEST_F (TweetLog, ReadsBackEveryIdItTakes)
{
    struct Case
    {
        const char* id;
        bool taken;
    };

    // " 1 " is taken and must come back with its spaces. Text made only of whitespace is refused,
    // because it reads back as no text.
    for (const auto& c : {Case{"1600000000000000001", true}, Case{" 1 ", true}, Case{"", false},
                          Case{" ", false}, Case{"   ", false}})
    {
        auto tweet = test::makeSharedTweet (1, "[FAC:001]");
        tweet.setId (c.id);

        TweetStocker log (file);
        // The constructor reads the file saved by the previous case, so the log is cleared first.
        log.clear();
        EXPECT_EQ (log.add (tweet), c.taken) << "\"" << c.id << "\"";
        // Saving even when nothing was taken replaces the previous case's file, so contains checks
        // only this case.
        ASSERT_TRUE (log.save());

        EXPECT_EQ (TweetStocker (file).contains (tweet.getId()), c.taken) << "\"" << c.id << "\"";
    }
}
} // namespace
