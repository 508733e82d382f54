// One search against the emulated service: the newest page and older ones,
// each page logged, counted and related as it arrives.

#include "sharing/TweetSearcher.h"
#include "app/OwnerOnlyFileWriter.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/PostedTweetCompleter.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetAnalyzer.h"
#include "sharing/TweetSearcherListener.h"
#include "sharing/TweetSearchRecorder.h"
#include "sharing/TweetStocker.h"
#include "support/FreshSingletons.h"
#include "support/TemporaryFolder.h"
#include "support/TwitterWorkerGate.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterEmulatorTestClient.h"
#include "twitter/TwitterPostTweetTask.h"
#include "twitter/TwitterResultCode.h"
#include "twitter/TwitterTaskCompletion.h"
#include "twitter/TwitterTaskProcessor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

namespace
{
using namespace xTV200_twitter;
using twitter::TwitterDialect;

class SearchObserver final : public TweetSearcherListener
{
public:
    void tweetSearchStateChanged() override { ++heard; }

    int heard = 0;
};

/** The new-tweet count of every slot of the factory prefix. */
std::map<int, int> factoryCounts (const NewPresetTweetHolder& counts)
{
    std::map<int, int> slots;

    for (int slot = 0; slot < 300; ++slot)
        if (const auto count = counts.getCount ("FAC", slot); count != 0)
            slots[slot] = count;

    return slots;
}

/** Hears of the new-tweet counts, and keeps what they were when it heard. */
class CountsObserver final : public xTV200_twitter::NewPresetTweetHolderObserver
{
public:
    explicit CountsObserver (const NewPresetTweetHolder& countsToWatch)
        : counts (countsToWatch)
    {
    }

    void newPresetTweetsChanged() override
    {
        ++heard;
        countsHeard = factoryCounts (counts);
    }

    const NewPresetTweetHolder& counts;
    int heard = 0;
    std::map<int, int> countsHeard;
};

/** What the counts must be when every tweet of the log arrived new. */
std::map<int, int> countsOfLog (const TweetStocker& log)
{
    std::map<int, int> slots;

    for (int i = 0; i < log.getCount(); ++i)
        if (const TweetAnalyzer analyzer (log.getTweet (i));
            analyzer.isRecognised() && analyzer.getPresetPrefix() == "FAC")
            ++slots[analyzer.getProgramIndex()];

    return slots;
}

class TweetSearcherTest : public test::FreshSingletons, public ::testing::WithParamInterface<TwitterDialect>
{
protected:
    void SetUp() override
    {
        FreshSingletons::SetUp();
        std::string error;
        ASSERT_TRUE (emulator.start (error)) << error;
        twitter::TwitterClient::getInstance()->initialize (folder.get(), writer);

        twitter::TwitterServiceSettings settings;
        settings.apiBaseUrl = emulator.getApiBaseUrl();
        settings.webBaseUrl = emulator.getWebBaseUrl();
        settings.dialect = GetParam();
        settings.consumerKey = emulator.getConsumerKey();
        settings.consumerSecret = emulator.getConsumerSecret();
        connection = std::make_unique<twitter::TwitterConnection> (settings);

        // Deleted at shutdown, as the process's own are: the fixture's TearDown deletes them.
        log = new TweetStocker (TweetStocker::getLogFile (folder.get()), 1000);
        counts = new NewPresetTweetHolder (juce::File());
        relations = new PresetTweetRelationHolder();
        searcher = new TweetSearcher (*connection, *log, *counts, *relations);
        searcher->addObserver (&observer);
    }

    void TearDown() override
    {
        // The searcher, made last, goes first and takes its task back.
        juce::DeletedAtShutdown::deleteAll();
        connection.reset();
        FreshSingletons::TearDown();
        emulator.stop();
    }

    void authorize()
    {
        test::TwitterEmulatorTestClient browser (emulator);
        ASSERT_TRUE (browser.authorize());
        ASSERT_TRUE (twitter::TwitterClient::getInstance()->setAccessToken (browser.signer.getTokenKey(),
                                                                            browser.signer.getTokenSecret()));
    }

    /** Starts a search and waits until the observers hear of its end. */
    void search()
    {
        const auto heardBefore = observer.heard;
        ASSERT_TRUE (searcher->startSearch());
        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return observer.heard > heardBefore; }, 60000));
        test::deliverPendingMessages();
        EXPECT_EQ (observer.heard, heardBefore + 1) << "observers hear once per search";
    }

    /** Posts text; the tweet as the service took it, into posted when given. */
    void post (const juce::String& text, twitter::Tweet* posted = nullptr)
    {
        twitter::TwitterPostTweetTask task (*connection);
        task.tweetText = text;
        ASSERT_TRUE (completion.run (task));
        ASSERT_EQ (task.result, twitter::TwitterResultNoError) << task.errorMessage;

        if (posted != nullptr)
            *posted = task.postedTweet;
    }

    test::TemporaryFolder folder;
    application::OwnerOnlyFileWriter writer;
    twitter::TwitterEmulator emulator{twitter::TwitterEmulatorOptions()};
    std::unique_ptr<twitter::TwitterConnection> connection;
    TweetStocker* log = nullptr;
    NewPresetTweetHolder* counts = nullptr;
    PresetTweetRelationHolder* relations = nullptr;
    TweetSearcher* searcher = nullptr;
    SearchObserver observer;
    test::TwitterTaskCompletion completion;
};

TEST_P (TweetSearcherTest, OneSearchTakesTheNewestPageAndSixOlderOnes)
{
    authorize();
    search();

    // 760 tweets wait; seven pages of 100 is as far as one search goes.
    EXPECT_EQ (searcher->getState(), TweetSearcher::finished);
    EXPECT_FALSE (searcher->hasError()) << searcher->getErrorMessage();
    EXPECT_EQ (searcher->getPageCount(), 7);
    EXPECT_EQ (searcher->getNewTweetCount(), 700);
    ASSERT_EQ (log->getCount(), 700);

    // Every logged tweet counted once for its program, and related to it.
    const auto expected = countsOfLog (*log);
    EXPECT_FALSE (expected.empty());
    EXPECT_EQ (factoryCounts (*counts), expected);

    for (const auto& [slot, count] : expected)
        EXPECT_EQ (relations->getTweetPositions ("FAC", slot).size(), count) << slot;
}

// The program list shows the counts: it hears once for each page that
// counted something, not once for every tweet counted.
TEST_P (TweetSearcherTest, TheCountsObserversHearOnceForEachPageThatCounted)
{
    CountsObserver countsObserver (*counts);
    counts->addObserver (&countsObserver);
    authorize();
    search();
    ASSERT_EQ (searcher->getPageCount(), 7);
    test::deliverPendingMessages();
    EXPECT_EQ (countsObserver.heard, 7);
    EXPECT_EQ (countsObserver.countsHeard, countsOfLog (*log));

    // Nothing new: nothing to hear.
    search();
    test::deliverPendingMessages();
    EXPECT_EQ (countsObserver.heard, 7);

    post ("Hear this [FAC:007] #TolmVeskLibrarian");
    emulator.setFaults ({0, 503, false, false, false});
    search();
    EXPECT_TRUE (searcher->hasError());
    test::deliverPendingMessages();
    EXPECT_EQ (countsObserver.heard, 7) << "a failed first page counted nothing";

    emulator.setFaults ({});
    search();
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return countsObserver.heard == 8; }, 30000));
    EXPECT_EQ (countsObserver.countsHeard, countsOfLog (*log));
    counts->removeObserver (&countsObserver);
}

TEST_P (TweetSearcherTest, ASecondSearchFindsOnlyWhatIsNew)
{
    authorize();
    search();
    ASSERT_EQ (log->getCount(), 700);
    const auto countsBefore = factoryCounts (*counts);

    post ("Hear this [FAC:007] #TolmVeskLibrarian");
    post ("And this one [FAC:007] #TolmVeskLibrarian");
    post ("Another program [FAC:250] #TolmVeskLibrarian");
    search();

    // The pages are full all the way down: the search walks them again, and
    // only the posts are new.
    EXPECT_EQ (searcher->getState(), TweetSearcher::finished);
    EXPECT_EQ (searcher->getPageCount(), 7);
    EXPECT_EQ (searcher->getNewTweetCount(), 3);
    EXPECT_EQ (log->getCount(), 703);

    auto expected = countsBefore;
    expected[6] += 2;
    expected[249] += 1;
    EXPECT_EQ (factoryCounts (*counts), expected);
}

// A tweet the user posted is logged at once, newer than everything the log
// holds; the search still goes below it for what was never logged.
TEST_P (TweetSearcherTest, APostLoggedBeforeTheFirstSearchLeavesNothingOut)
{
    authorize();
    twitter::Tweet posted;
    post ("First words [FAC:007] #TolmVeskLibrarian", &posted);
    const PostedTweetCompleter completer ("1", "musician");
    ASSERT_TRUE (TweetSearchRecorder (*log, *counts, *relations)
                     .recordPosted (completer.complete (posted, juce::Time::getCurrentTime())));
    search();

    EXPECT_EQ (searcher->getPageCount(), 7);
    EXPECT_EQ (searcher->getNewTweetCount(), 699);
    EXPECT_EQ (log->getCount(), 700);
}

TEST_P (TweetSearcherTest, AFailedPageKeepsWhatTheEarlierPagesBrought)
{
    authorize();
    auto* processor = twitter::TwitterTaskProcessor::getInstance();
    test::TwitterWorkerGate afterFirstPage, afterSecondPage;

    // The worker runs one task at a time, in order: each gate holds it
    // before the next page's request.
    ASSERT_TRUE (searcher->startSearch());
    processor->addTask (afterFirstPage);
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return searcher->getPageCount() == 1; }, 30000));
    processor->addTask (afterSecondPage);
    afterFirstPage.release();
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return searcher->getPageCount() == 2; }, 30000));
    ASSERT_TRUE (afterSecondPage.waitUntilEntered());
    emulator.setFaults ({0, 503, false, false, false});
    afterSecondPage.release();
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return observer.heard == 1; }, 30000));

    EXPECT_EQ (searcher->getState(), TweetSearcher::idle);
    EXPECT_TRUE (searcher->hasError());
    EXPECT_EQ (searcher->getResultCode(), twitter::TwitterResultErrorFailedToSearch);
    EXPECT_EQ (searcher->getErrorCode(), GetParam() == TwitterDialect::v2 ? 503 : 130);
    EXPECT_TRUE (searcher->getErrorMessage().isNotEmpty());
    EXPECT_EQ (searcher->getPageCount(), 2);
    EXPECT_EQ (log->getCount(), 200);
    EXPECT_EQ (factoryCounts (*counts), countsOfLog (*log));

    // The service is back: the next search succeeds, forgets the error and
    // brings the pages the failed one never reached.
    emulator.setFaults ({});
    search();
    EXPECT_EQ (searcher->getState(), TweetSearcher::finished);
    EXPECT_FALSE (searcher->hasError());
    EXPECT_EQ (searcher->getErrorCode(), 0);
    EXPECT_EQ (searcher->getNewTweetCount(), 500);
    EXPECT_EQ (log->getCount(), 700);
}

TEST_P (TweetSearcherTest, SearchesOnlyWithATokenAndOneAtATime)
{
    EXPECT_FALSE (searcher->startSearch()) << "no access token";
    EXPECT_EQ (searcher->getState(), TweetSearcher::idle);

    authorize();
    ASSERT_TRUE (searcher->startSearch());
    EXPECT_EQ (searcher->getState(), TweetSearcher::searchingFirstPage);
    EXPECT_FALSE (searcher->startSearch()) << "a search runs already";
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return observer.heard == 1; }, 60000));
    EXPECT_EQ (searcher->getState(), TweetSearcher::finished);
    EXPECT_EQ (searcher->getPageCount(), 7);
}

INSTANTIATE_TEST_SUITE_P (BothDialects, TweetSearcherTest,
                          ::testing::Values (TwitterDialect::v2, TwitterDialect::v1_1),
                          [] (const auto& paramInfo)
                          { return paramInfo.param == TwitterDialect::v2 ? "v2" : "v1_1"; });
} // namespace
