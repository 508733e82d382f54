#include "app/VirtualTwitterSession.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/TweetAnalyzer.h"
#include "sharing/TweetStocker.h"
#include "support/TemporaryFolder.h"
#include "tools/TwitterToolProcess.h"

#include <gtest/gtest.h>

namespace
{
using test::ToolProcess;
using xTV200_twitter::NewPresetTweetHolder;
using xTV200_twitter::TweetStocker;

twitter::Tweet makeTweet (const juce::String& id, const char* utf8Text, bool withHashtag = true)
{
    twitter::Tweet tweet;
    tweet.setId (id);
    tweet.setText (juce::String::fromUTF8 (utf8Text));
    tweet.setDate ("2026-11-0" + id.getLastCharacters (1) + "T10:00:00.000Z");
    tweet.setFromUser (twitter::TwitterUser ("77" + id, "Player " + id, "player" + id,
                                             "http://127.0.0.1:1/pictures/" + id + ".png"));

    if (withHashtag)
        tweet.addHashtag ("TolmVeskLibrarian");

    return tweet;
}

/** A tweet log and new-tweet counts in a user's data folder, as searches
    would have left them. */
void writeLog (const juce::File& dataFolder, const std::vector<twitter::Tweet>& tweets,
               int newTweetsOfFirstProgram)
{
    TweetStocker log (TweetStocker::getLogFile (dataFolder));

    for (const auto& tweet : tweets)
        ASSERT_TRUE (log.add (tweet));

    log.sortAndTrim();
    ASSERT_TRUE (log.save());

    NewPresetTweetHolder counts ((juce::File()));
    for (int i = 0; i < newTweetsOfFirstProgram; ++i)
        counts.increment ("FAC", 0);
    ASSERT_TRUE (counts.save (NewPresetTweetHolder::getListFile (dataFolder)));
}

class TwitterTweetsCommandProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto third =
            makeTweet ("1003", "Newest \"quoted\" \xc3\xa9 text\nsecond line [FAC:001] #TolmVeskLibrarian");
        third.addUrl ("https://example.org/a-long-address", "https://t.co/abc");
        writeLog (test::getToolDataFolder (home.get()),
                  {makeTweet ("1001", "Oldest [FAC:001] #TolmVeskLibrarian"), third,
                   makeTweet ("1002", "Middle [FAC:001] #tolmvesklibrarian"),
                   makeTweet ("1004", "Another program [FAC:002]"),
                   makeTweet ("1005", "Not installed anywhere [ZZZ:001]"),
                   makeTweet ("1006", "No hashtag [FAC:001]", false)},
                  2);
    }

    ToolProcess run (const std::vector<std::string>& arguments) const
    {
        return ToolProcess (home.get(), arguments);
    }

    test::TemporaryFolder home;
};

TEST_F (TwitterTweetsCommandProcess, ListsAProgramsTweetsNewestFirstWithItsCount)
{
    auto tool = run ({"twitter", "tweets", "FAC", "1"});
    ASSERT_EQ (tool.finish(), 0) << tool.standardError;
    EXPECT_EQ (tool.standardOutput, "FAC:001: 3 tweets, 2 new\n"
                                    "1003  2026-11-03T10:00:00.000Z  @player1003 (Player 1003)\n"
                                    "    Newest \"quoted\" \xc3\xa9 text\n"
                                    "    second line [FAC:001] #TolmVeskLibrarian\n"
                                    "1002  2026-11-02T10:00:00.000Z  @player1002 (Player 1002)\n"
                                    "    Middle [FAC:001] #tolmvesklibrarian\n"
                                    "1001  2026-11-01T10:00:00.000Z  @player1001 (Player 1001)\n"
                                    "    Oldest [FAC:001] #TolmVeskLibrarian\n");
    EXPECT_TRUE (tool.standardError.empty()) << tool.standardError;
}

TEST_F (TwitterTweetsCommandProcess, JsonReadsWithAStrictParser)
{
    auto tool = run ({"twitter", "tweets", "--json", "FAC", "001"});
    ASSERT_EQ (tool.finish(), 0) << tool.standardError;

    const auto [status, printed] = test::checkJsonWithPython (
        home.get(), tool.standardOutput,
        "assert sorted(d) == ['new_count', 'tweets'], d\n"
        "keys = ['date', 'hashtags', 'id', 'short_urls', 'text', 'urls', 'user']\n"
        "assert all(sorted(t) == keys for t in d['tweets']), d\n"
        "assert all(sorted(t['user']) == ['id', 'name', 'profile_image_url', 'screen_name'] "
        "for t in d['tweets']), d\n"
        "first = d['tweets'][0]\n"
        "print(d['new_count'], [t['id'] for t in d['tweets']], first['text'].encode('unicode_escape'),\n"
        "      first['urls'], first['short_urls'], first['hashtags'], first['user']['screen_name'])\n");
    EXPECT_EQ (status, 0) << printed;
    EXPECT_EQ (printed, "2 ['1003', '1002', '1001'] "
                        "b'Newest \"quoted\" \\\\xe9 text\\\\nsecond line [FAC:001] #TolmVeskLibrarian' "
                        "['https://example.org/a-long-address'] ['https://t.co/abc'] ['TolmVeskLibrarian'] "
                        "player1003");
}

TEST_F (TwitterTweetsCommandProcess, KnownPrefixesAndProgramsWithoutTweets)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string firstLine;
    };

    for (const auto& [arguments, firstLine] :
         std::vector<Case>{{{"FAC", "2"}, "FAC:002: 1 tweet, 0 new"},
                           // Known by the log alone, though no preset of that prefix is installed.
                           {{"ZZZ", "1"}, "ZZZ:001: 1 tweet, 0 new"},
                           // The factory bundle's prefix, with no tweet logged for that program.
                           {{"FAC", "300"}, "FAC:300: 0 tweets, 0 new"}})
    {
        auto command = std::vector<std::string>{"twitter", "tweets"};
        command.insert (command.end(), arguments.begin(), arguments.end());
        auto tool = run (command);
        ASSERT_EQ (tool.finish(), 0) << tool.standardError;
        EXPECT_EQ (tool.readFirstLine(), firstLine);
    }
}

TEST_F (TwitterTweetsCommandProcess, UnknownPrefixOrNumberIsACommandLineError)
{
    for (const auto& arguments : std::vector<std::vector<std::string>>{{"FAC", "0"},
                                                                       {"FAC", "301"},
                                                                       {"FAC", "x"},
                                                                       {"FAC", "-1"},
                                                                       {"fac", "1"},
                                                                       {"NOPE", "1"},
                                                                       {"FAC"},
                                                                       {"FAC", "1", "2"}})
    {
        auto command = std::vector<std::string>{"twitter", "tweets"};
        command.insert (command.end(), arguments.begin(), arguments.end());
        auto tool = run (command);
        EXPECT_EQ (tool.finish(), 1) << arguments[0];
        EXPECT_EQ (tool.standardError.rfind ("tolmvesk: ", 0), 0u) << tool.standardError;
        EXPECT_TRUE (tool.standardOutput.empty()) << tool.standardOutput;
    }
}

TEST_F (TwitterTweetsCommandProcess, VirtualRunsReadTheirOwnLog)
{
    const auto virtualFolder =
        test::getToolDataFolder (home.get()).getChildFile (application::VirtualTwitterSession::folderName);
    ASSERT_TRUE (virtualFolder.createDirectory());
    writeLog (virtualFolder, {makeTweet ("2001", "Emulated [FAC:001] #TolmVeskLibrarian")}, 0);

    auto virtualRun = run ({"twitter", "tweets", "FAC", "1", "--virtual-twitter"});
    ASSERT_EQ (virtualRun.finish(), 0) << virtualRun.standardError;
    EXPECT_EQ (virtualRun.readFirstLine(), "FAC:001: 1 tweet, 0 new");
    EXPECT_NE (virtualRun.standardOutput.find ("2001  "), std::string::npos) << virtualRun.standardOutput;

    auto ownRun = run ({"twitter", "tweets", "FAC", "1"});
    ASSERT_EQ (ownRun.finish(), 0) << ownRun.standardError;
    EXPECT_EQ (ownRun.readFirstLine(), "FAC:001: 3 tweets, 2 new");
}

TEST_F (TwitterTweetsCommandProcess, AVirtualSearchFillsTheVirtualLogAndLeavesTheUsersOwn)
{
    const auto ownLog = TweetStocker::getLogFile (test::getToolDataFolder (home.get()));
    juce::MemoryBlock ownBytes;
    ASSERT_TRUE (ownLog.loadFileAsData (ownBytes));

    auto search = run ({"twitter", "search", "--virtual-twitter", "--dialect", "v1.1"});
    ASSERT_EQ (search.finish(), 0) << search.standardError;
    EXPECT_EQ (search.standardOutput, "700 new, 700 logged, 7 pages\n");

    // The program of the newest tweet found: which programs the service's
    // tweets name differs from start to start.
    const TweetStocker virtualLog (TweetStocker::getLogFile (
        test::getToolDataFolder (home.get()).getChildFile (application::VirtualTwitterSession::folderName)));
    ASSERT_EQ (virtualLog.getCount(), 700);
    const xTV200_twitter::TweetAnalyzer newest (virtualLog.getTweet (699));
    ASSERT_TRUE (newest.isRecognised());
    const auto reference = "[FAC:" + juce::String (newest.getProgramIndex() + 1).paddedLeft ('0', 3) + "]";

    auto listed = run ({"twitter", "tweets", "FAC", std::to_string (newest.getProgramIndex() + 1),
                        "--virtual-twitter", "--json"});
    ASSERT_EQ (listed.finish(), 0) << listed.standardError;
    const auto [status, printed] =
        test::checkJsonWithPython (home.get(), listed.standardOutput,
                                   "assert d['tweets'] and d['new_count'] == len(d['tweets']), d\n"
                                   "assert all('" +
                                       reference +
                                       "' in t['text'] for t in d['tweets']), d\n"
                                       "assert d['tweets'][0]['id'] == '" +
                                       virtualLog.getTweet (699).getId() +
                                       "', d\n"
                                       "print('ok')\n");
    EXPECT_EQ (status, 0) << printed;

    juce::MemoryBlock ownBytesAfter;
    ASSERT_TRUE (ownLog.loadFileAsData (ownBytesAfter));
    EXPECT_EQ (ownBytesAfter, ownBytes);
}
} // namespace
