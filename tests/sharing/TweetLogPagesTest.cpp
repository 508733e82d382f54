// Pages taken whole into the tweet log end as tweets added one by one would:
// the same tweets, the first of each id, in the same order, each with the
// analysis of its own text, whatever the pages hold and wherever they land.

#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/SharingFixtures.h"
#include "sharing/TweetAnalyzer.h"
#include "sharing/TweetLogWriter.h"
#include "sharing/TweetStocker.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace
{
using xTV200_twitter::PresetTweetRelationHolder;
using xTV200_twitter::TweetAnalyzer;
using xTV200_twitter::TweetStocker;

/** The log as the framework's own text order keeps it: id to text, the first
    tweet of an id kept, and the highest ids when there are too many. */
class LogModel final
{
public:
    explicit LogModel (int maximumSize)
        : maxSize (maximumSize)
    {
    }

    int addPage (const std::vector<twitter::Tweet>& newestFirst)
    {
        int added = 0;

        for (auto tweet = newestFirst.rbegin(); tweet != newestFirst.rend(); ++tweet)
            if (TweetStocker::isStorableId (tweet->getId()) && texts.emplace (tweet->getId(), tweet->getText()).second)
                ++added;

        return added;
    }

    void trim()
    {
        while (static_cast<int> (texts.size()) > maxSize)
            texts.erase (texts.begin());
    }

    std::map<juce::String, juce::String> texts;

private:
    int maxSize;
};

void expectLogAsModel (const TweetStocker& log, const LogModel& model)
{
    ASSERT_EQ (log.getCount(), static_cast<int> (model.texts.size()));
    int position = 0;

    for (const auto& [id, text] : model.texts)
    {
        const auto tweet = log.getTweet (position);
        ASSERT_EQ (tweet.getId(), id) << position;
        ASSERT_EQ (tweet.getText(), text) << position;
        ASSERT_TRUE (log.contains (id)) << id;

        const TweetAnalyzer expected (tweet);
        const auto& analysis = log.getAnalysis (position);
        ASSERT_EQ (analysis.isRecognised(), expected.isRecognised()) << position;
        ASSERT_EQ (analysis.getPresetPrefix(), expected.getPresetPrefix()) << position;
        ASSERT_EQ (analysis.getProgramIndex(), expected.getProgramIndex()) << position;
        ++position;
    }
}

/** A tweet of serial's id, or of an odd id now and then: of another length,
    with a wide character, or one the log cannot keep. */
twitter::Tweet makeTweet (std::mt19937& random, juce::int64 serial)
{
    static const juce::StringArray prefixes{"FAC", "USR", juce::String::fromUTF8 ("\xe9\x9f\xb3")};
    auto tweet = test::makeSharedTweet (
        serial, "take " + juce::String (static_cast<int> (random() % 1000)) + " [" +
                    prefixes[static_cast<int> (random() % 3)] + ":" + juce::String (serial % 300 + 1) + "]");

    switch (random() % 40)
    {
    case 0: tweet.setId (juce::String (serial)); break;
    case 1: tweet.setId (tweet.getId() + juce::String::fromUTF8 ("\xc3\xa9")); break;
    case 2: tweet.setId ({}); break;
    case 3: tweet.setId (tweet.getId() + "\x01"); break;
    default: break;
    }

    return tweet;
}

/** A page as a search brings it, newest first, or now and then out of order
    or with a tweet twice (with another text). */
std::vector<twitter::Tweet> makePage (std::mt19937& random)
{
    const auto first = static_cast<juce::int64> (random() % 500) + 1;
    const auto length = static_cast<juce::int64> (random() % 40) + 1;
    std::vector<twitter::Tweet> page;

    for (auto serial = first + length - 1; serial >= first; --serial)
        page.push_back (makeTweet (random, serial));

    if (random() % 4 == 0)
        page.push_back (makeTweet (random, first + static_cast<juce::int64> (random() % length)));

    if (random() % 5 == 0)
        std::shuffle (page.begin(), page.end(), random);

    return page;
}

struct PagesCase
{
    unsigned seed;
    int maxLogSize;
    std::vector<juce::int64> fileSerials;
};

class TweetLogPages : public ::testing::TestWithParam<PagesCase>
{
protected:
    test::TemporaryFolder folder;
    juce::File file = TweetStocker::getLogFile (folder.get());
};

TEST_P (TweetLogPages, EndAsTheTweetsAddedOneByOne)
{
    const auto& c = GetParam();
    LogModel model (c.maxLogSize);

    // A file in whatever order it holds, which stays until the log is ordered.
    if (! c.fileSerials.empty())
    {
        std::vector<twitter::Tweet> written;

        for (const auto serial : c.fileSerials)
            written.push_back (test::makeSharedTweet (serial, "from the file [FAC:001]"));

        juce::MemoryOutputStream bytes;
        xTV200_twitter::TweetLogWriter::write (written, bytes);
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getDataSize()));
        std::vector<twitter::Tweet> newestFirst (written.rbegin(), written.rend());
        model.addPage (newestFirst);
    }

    TweetStocker log (file, c.maxLogSize);
    std::mt19937 random (c.seed);

    for (int round = 0; round < 60; ++round)
    {
        const auto page = makePage (random);
        const auto expectedAdded = model.addPage (page);
        const auto countBefore = log.getCount();
        const auto added = log.addPage (page);

        ASSERT_EQ (added.getLength(), expectedAdded) << round;
        ASSERT_EQ (log.getCount(), countBefore + expectedAdded) << round;

        // The added tweets are where the range says, each with its analysis.
        for (auto position = added.getStart(); position < added.getEnd(); ++position)
            ASSERT_EQ (log.getAnalysis (position).getPresetPrefix(),
                       TweetAnalyzer (log.getTweet (position)).getPresetPrefix());

        log.sortAndTrim();
        model.trim();
        expectLogAsModel (log, model);

        if (HasFatalFailure())
            return;

        // Now and then the user deletes a tweet, or posts one.
        if (round % 7 == 3 && log.getCount() > 0)
        {
            const auto id = log.getTweet (static_cast<int> (random() % static_cast<unsigned> (log.getCount()))).getId();
            ASSERT_TRUE (log.remove (id));
            model.texts.erase (id);
        }
        else if (round % 7 == 5)
        {
            const auto posted = makeTweet (random, static_cast<juce::int64> (random() % 600));
            ASSERT_EQ (log.add (posted), model.addPage ({posted}) == 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Seeds, TweetLogPages,
                          ::testing::Values (PagesCase{1, 1000, {}}, PagesCase{2, 1000, {}},
                                             PagesCase{3, 150, {}}, PagesCase{4, 40, {}},
                                             PagesCase{5, 1000, {300, 20, 450, 21, 100}},
                                             PagesCase{6, 120, {5, 6, 7, 400, 8}}));

TEST (TweetLogPage, FitsWholeBetweenLoggedTweetsAndKeepsTheLogInOrder)
{
    TweetStocker log (juce::File(), 1000);
    ASSERT_EQ (log.addPage (test::makeFactoryPage (11, 20)), juce::Range<int> (0, 10));
    ASSERT_EQ (log.addPage (test::makeFactoryPage (1, 5)), juce::Range<int> (0, 5));
    ASSERT_EQ (log.addPage (test::makeFactoryPage (30, 31)), juce::Range<int> (15, 17));
    ASSERT_EQ (log.addPage (test::makeFactoryPage (6, 10)), juce::Range<int> (5, 10));

    // One that overlaps the logged tweets adds only what is new, for ordering later.
    ASSERT_EQ (log.addPage (test::makeFactoryPage (25, 32)), juce::Range<int> (22, 28));
    log.sortAndTrim();

    for (int position = 1; position < log.getCount(); ++position)
        ASSERT_LT (log.getTweet (position - 1).getId(), log.getTweet (position).getId()) << position;

    EXPECT_EQ (log.getCount(), 28);
    EXPECT_FALSE (log.getAnalysis (28).isRecognised());
}

juce::StringArray idsOf (const TweetStocker& log)
{
    juce::StringArray ids;

    for (int i = 0; i < log.getCount(); ++i)
        ids.add (log.getTweet (i).getId());

    return ids;
}

juce::StringArray idsOf (juce::int64 first, juce::int64 last)
{
    juce::StringArray ids;

    for (auto serial = first; serial <= last; ++serial)
        ids.add (test::makeSharedTweet (serial, {}).getId());

    return ids;
}

// A search's older pages each land below the whole log: read, related,
// saved, deleted from, added to and trimmed, the log is the one in id order.
TEST (TweetLogPage, OlderPagesBelowTheLogReadAsTheLogInOrder)
{
    test::TemporaryFolder folder;
    const auto file = TweetStocker::getLogFile (folder.get());
    TweetStocker log (file, 1000);

    for (juce::int64 first = 601; first > 300; first -= 100)
        ASSERT_EQ (log.addPage (test::makeFactoryPage (first, first + 99)), juce::Range<int> (0, 100));

    log.sortAndTrim();
    ASSERT_EQ (idsOf (log), idsOf (301, 700));

    PresetTweetRelationHolder relations;
    log.rebuildRelations (relations);

    for (int position = 0; position < log.getCount(); ++position)
    {
        const TweetAnalyzer expected (log.getTweet (position));
        ASSERT_EQ (log.getAnalysis (position).getProgramIndex(), expected.getProgramIndex()) << position;
        ASSERT_TRUE (relations.getTweetPositions ("FAC", expected.getProgramIndex()).contains (position)) << position;
        ASSERT_TRUE (log.contains (log.getTweet (position).getId())) << position;
    }

    EXPECT_FALSE (log.contains (test::makeSharedTweet (300, {}).getId()));
    EXPECT_FALSE (log.contains (test::makeSharedTweet (701, {}).getId()));
    ASSERT_TRUE (log.save());
    EXPECT_EQ (idsOf (TweetStocker (file)), idsOf (301, 700));

    // One more older page, then a deletion among the older pages.
    log.addPage (test::makeFactoryPage (201, 300));
    ASSERT_TRUE (log.remove (test::makeSharedTweet (250, {}).getId()));
    auto expected = idsOf (201, 700);
    expected.removeString (test::makeSharedTweet (250, {}).getId());
    EXPECT_EQ (idsOf (log), expected);
    EXPECT_EQ (idsOf (TweetStocker (file)), expected);

    log.addPage (test::makeFactoryPage (101, 200));
    EXPECT_TRUE (log.add (test::makeSharedTweet (250, "back")));
    EXPECT_FALSE (log.add (test::makeSharedTweet (150, "again")));
    log.setMaxLogSize (450);
    log.sortAndTrim();
    EXPECT_EQ (idsOf (log), idsOf (251, 700));
    EXPECT_EQ (idsOf (TweetStocker (file)), idsOf (251, 700));
}
} // namespace
