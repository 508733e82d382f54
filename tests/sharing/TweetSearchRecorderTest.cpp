// What a search does with the tweets it found: log each once, count only the
// new ones per program, and list a program's tweets newest first.

#include "sharing/TweetSearchRecorder.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/SharingFixtures.h"
#include "sharing/TweetAnalyzer.h"
#include "sharing/TweetStocker.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
using namespace xTV200_twitter;

class SearchRecording : public ::testing::Test
{
protected:
    test::TemporaryFolder folder;
    TweetStocker log{TweetStocker::getLogFile (folder.get())};
    NewPresetTweetHolder counts{juce::File()};
    PresetTweetRelationHolder relations;
    TweetSearchRecorder recorder{log, counts, relations};
};

TEST_F (SearchRecording, CountsOnlyTweetsNewToTheLog)
{
    // Serial n is about the program at index n.
    EXPECT_EQ (recorder.recordPage (test::makeFactoryPage (1, 100)), 100);
    EXPECT_EQ (counts.getCount ("FAC", 0), 0);
    EXPECT_EQ (counts.getCount ("FAC", 1), 1);
    EXPECT_EQ (counts.getCount ("FAC", 100), 1);

    counts.resetCount ("FAC", 1);

    // The next search finds the same tweets again and two more.
    EXPECT_EQ (recorder.recordPage (test::makeFactoryPage (1, 102)), 2);
    EXPECT_EQ (log.getCount(), 102);
    EXPECT_EQ (counts.getCount ("FAC", 1), 0);
    EXPECT_EQ (counts.getCount ("FAC", 100), 1);
    EXPECT_EQ (counts.getCount ("FAC", 101), 1);
    EXPECT_EQ (counts.getCount ("FAC", 102), 1);
    EXPECT_EQ (counts.getCount ("FAC", 103), 0);
}

TEST_F (SearchRecording, DoesNotCountUnrecognisedOrOutOfRangeTweets)
{
    const std::vector<twitter::Tweet> page{
        test::makeSharedTweet (5, "no reference"), test::makeSharedTweet (4, "[FAC:301]"),
        test::makeSharedTweet (3, "[FAC:000]"), test::makeSharedTweet (2, "[FAC:002]", "other"),
        test::makeSharedTweet (1, "[ABC]")};

    EXPECT_EQ (recorder.recordPage (page), 5);
    EXPECT_EQ (log.getCount(), 5);

    for (int slot = 0; slot < 300; ++slot)
    {
        ASSERT_EQ (counts.getCount ("FAC", slot), 0) << slot;
        ASSERT_TRUE (relations.getTweetPositions ("FAC", slot).isEmpty()) << slot;
    }
}

TEST_F (SearchRecording, ListsAProgramsTweetsNewestFirst)
{
    // Serials 1, 301 and 601 are all about program 2 (index 1).
    recorder.recordPage (test::makeFactoryPage (300, 700));
    recorder.recordPage (test::makeFactoryPage (1, 1));

    const auto tweets = recorder.getProgramTweets ("FAC", 1);
    ASSERT_EQ (tweets.size(), 3u);
    EXPECT_EQ (tweets[0].getId(), test::makeSharedTweet (601, {}).getId());
    EXPECT_EQ (tweets[1].getId(), test::makeSharedTweet (301, {}).getId());
    EXPECT_EQ (tweets[2].getId(), test::makeSharedTweet (1, {}).getId());

    EXPECT_TRUE (recorder.getProgramTweets ("USR", 1).empty());
    EXPECT_TRUE (recorder.getProgramTweets ("FAC", 300).empty());
}

TEST_F (SearchRecording, SevenFullPagesKeepTheNewestThousand)
{
    // Seven pages of 100, each older than the one before, as paging brings them.
    for (int page = 0; page < 7; ++page)
        recorder.recordPage (test::makeFactoryPage (1001 - 100 * page, 1100 - 100 * page));

    recorder.recordPage (test::makeFactoryPage (1, 350));

    EXPECT_EQ (log.getCount(), TweetStocker::defaultMaxLogSize);
    EXPECT_EQ (log.getTweet (0).getId(), test::makeSharedTweet (51, {}).getId());
    EXPECT_EQ (TweetStocker (TweetStocker::getLogFile (folder.get())).getCount(), 1000);

    // Relations point at the trimmed log: program 1 has serials 300, 600, 900.
    const auto tweets = recorder.getProgramTweets ("FAC", 0);
    ASSERT_EQ (tweets.size(), 3u);
    EXPECT_EQ (tweets[2].getId(), test::makeSharedTweet (300, {}).getId());
}

/** A page of the serials first..last whose texts name programs of three
    prefixes, some with a reference to no slot and some with none. */
std::vector<twitter::Tweet> makeMixedPage (juce::int64 first, juce::int64 last)
{
    static const juce::StringArray prefixes{"FAC", "ABC", "USR"};
    std::vector<twitter::Tweet> page;

    for (auto serial = last; serial >= first; --serial)
    {
        const auto prefix = prefixes[static_cast<int> (serial % 3)];
        const auto program = juce::String (serial % 7 == 0 ? 301 : serial % 11 + 1).paddedLeft ('0', 3);
        page.push_back (test::makeSharedTweet (
            serial, serial % 13 == 0 ? "no reference" : "Hear [" + prefix + ":" + program + "]"));
    }

    return page;
}

/** The positions as text, so that a failure shows them. */
std::string toText (const juce::Array<int>& positions)
{
    juce::StringArray text;
    for (const auto position : positions)
        text.add (juce::String (position));
    return text.joinIntoString (" ").toStdString();
}

/** Checks the relations against relating every tweet of the log afresh. */
void expectRelatedAsTheLogSays (const TweetStocker& log, const PresetTweetRelationHolder& relations)
{
    PresetTweetRelationHolder expected;

    for (int position = 0; position < log.getCount(); ++position)
        if (const TweetAnalyzer analyzer (log.getTweet (position)); analyzer.isRecognised())
            expected.add (analyzer.getProgramIndex(), analyzer.getPresetPrefix(), position);

    for (const auto* prefix : {"FAC", "ABC", "USR"})
        for (int slot = 0; slot < PresetTweetRelationHolder::numProgramSlots; ++slot)
            ASSERT_EQ (toText (relations.getTweetPositions (prefix, slot)),
                       toText (expected.getTweetPositions (prefix, slot)))
                << prefix << " " << slot;
}

TEST_F (SearchRecording, RelationsFollowPagesInAnyOrderDeletesAndTrims)
{
    TweetStocker smallLog (TweetStocker::getLogFile (folder.get().getChildFile ("small")), 250);
    TweetSearchRecorder smallRecorder (smallLog, counts, relations);

    // Overlapping pages of 40 in a shuffled order, so that pages land below,
    // above and among the logged tweets, and the log is trimmed again and again.
    std::vector<juce::int64> firsts;
    for (juce::int64 first = 1; first < 600; first += 30)
        firsts.push_back (first);

    std::shuffle (firsts.begin(), firsts.end(), std::mt19937 (16));

    for (size_t page = 0; page < firsts.size(); ++page)
    {
        smallRecorder.recordPage (makeMixedPage (firsts[page], firsts[page] + 39));
        expectRelatedAsTheLogSays (smallLog, relations);

        for (int position = 1; position < smallLog.getCount(); ++position)
            ASSERT_LT (smallLog.getTweet (position - 1).getId().toStdString(),
                       smallLog.getTweet (position).getId().toStdString())
                << position;

        // Now and then the user deletes a tweet from the middle of the log.
        if (page % 3 == 2)
        {
            ASSERT_TRUE (smallLog.remove (smallLog.getTweet (smallLog.getCount() / 2).getId()));
            smallLog.rebuildRelations (relations);
            expectRelatedAsTheLogSays (smallLog, relations);
        }
    }

    EXPECT_TRUE (smallRecorder.recordPosted (test::makeSharedTweet (2000, "Mine [USR:005]")));
    expectRelatedAsTheLogSays (smallLog, relations);
    EXPECT_EQ (relations.getTweetPositions ("USR", 4).getLast(), smallLog.getCount() - 1);
}

TEST_F (SearchRecording, APostedTweetIsListedButNotCounted)
{
    EXPECT_TRUE (recorder.recordPosted (test::makeSharedTweet (9, "Mine [FAC:010] #TolmVeskLibrarian")));
    EXPECT_FALSE (recorder.recordPosted (test::makeSharedTweet (9, "Mine [FAC:010] #TolmVeskLibrarian")));

    EXPECT_EQ (recorder.getProgramTweets ("FAC", 9).size(), 1u);
    EXPECT_EQ (counts.getCount ("FAC", 9), 0);

    // A search that finds it later does not count it either.
    EXPECT_EQ (recorder.recordPage ({test::makeSharedTweet (9, "Mine [FAC:010] #TolmVeskLibrarian")}), 0);
    EXPECT_EQ (counts.getCount ("FAC", 9), 0);
}

// The post's reply names no author; the log takes the account's screen name
// for one and has no picture until a search brings the service's copy.
TEST_F (SearchRecording, ASearchBringsTheAuthorOfAPostCompletedHere)
{
    auto completed = test::makeSharedTweet (9, "Mine [FAC:010] #TolmVeskLibrarian");
    completed.setFromUser ({"42", "ann_synth", "ann_synth", ""});
    auto logged = test::makeSharedTweet (5, "Theirs [FAC:010] #TolmVeskLibrarian");
    logged.setFromUser ({"43", "Bo", "bo_keys", "https://img.example.com/b.png"});
    ASSERT_TRUE (recorder.recordPosted (completed));
    ASSERT_EQ (recorder.recordPage ({logged}), 1);

    // The service's copies of both: the completed post gives way, the other stays.
    auto renamed = test::makeSharedTweet (5, "Theirs [FAC:010] #TolmVeskLibrarian");
    renamed.setFromUser ({"43", "Bo Renamed", "bo_keys", "https://img.example.com/b2.png"});
    EXPECT_EQ (recorder.recordPage ({test::makeSharedTweet (9, "Mine [FAC:010] #TolmVeskLibrarian"), renamed,
                                     test::makeSharedTweet (1, "Older [FAC:010] #TolmVeskLibrarian")}),
               1);

    const auto listed = recorder.getProgramTweets ("FAC", 9);
    ASSERT_EQ (listed.size(), 3u);
    EXPECT_EQ (listed[0].getFromUser().getName(), "Ann");
    EXPECT_EQ (listed[0].getFromUser().getProfileImageUrl(), "https://img.example.com/a.png");
    EXPECT_EQ (listed[1].getFromUser().getName(), "Bo");
    EXPECT_EQ (listed[2].getText(), "Older [FAC:010] #TolmVeskLibrarian");
    EXPECT_EQ (counts.getCount ("FAC", 9), 2) << "the post is still not counted";

    // And so it is saved.
    ASSERT_TRUE (log.save());
    const TweetStocker reread (TweetStocker::getLogFile (folder.get()));
    ASSERT_EQ (reread.getCount(), 3);
    EXPECT_EQ (reread.getTweet (2).getId(), listed[0].getId());
    EXPECT_EQ (reread.getTweet (2).getFromUser().getName(), "Ann");
}
} // namespace
