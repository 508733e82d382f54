#include "app/InstanceLock.h"
#include "app/LocalSocketInstanceHandOver.h"
#include "app/OwnerOnlyFileWriter.h"
#include "data/PresetData.h"
#include "file/PresetFileWriter.h"
#include "sharing/TweetAnalyzer.h"
#include "sharing/TweetStocker.h"
#include "support/TemporaryFolder.h"
#include "tools/CommandLineToolTestSupport.h"
#include "tools/TwitterToolProcess.h"
#include "twitter/emulator/EmulatedUserTable.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/TestCertificateAuthority.h"
#include "twitter/TwitterClientTokenFiles.h"

#include <gtest/gtest.h>

namespace
{
using test::ToolProcess;
using xTV200_twitter::TweetStocker;

struct Transport
{
    const char* dialect;
    bool https;
};

std::string describe (const ::testing::TestParamInfo<Transport>& info)
{
    return std::string (info.param.dialect[1] == '2' ? "v2" : "v1_1") +
           (info.param.https ? "_https" : "_http");
}

/** The tool against an emulated service in this process, over HTTP or
    HTTPS, with the emulated musician's access token already stored where the
    tool keeps it, as "twitter authorize" would have left it. */
class TwitterTweetCommandsProcess : public ::testing::TestWithParam<Transport>
{
protected:
    void SetUp() override
    {
        twitter::TwitterEmulatorOptions options;

        if (GetParam().https)
        {
            authority = std::make_unique<test::TestCertificateAuthority> (certificates.get());
            ASSERT_TRUE (authority->isValid());
            ASSERT_TRUE (authority->makeServerCertificate ("emulator", "IP:127.0.0.1"));
            options.tlsCertificateFile =
                authority->getServerCertificate ("emulator").getFullPathName().toStdString();
            options.tlsKeyFile = authority->getServerKey ("emulator").getFullPathName().toStdString();
        }

        emulator = std::make_unique<twitter::TwitterEmulator> (options);
        std::string error;
        ASSERT_TRUE (emulator->start (error)) << error;

        auto& tokens = emulator->getTokens();
        const auto requestToken = tokens.issueRequestToken ("oob");
        const auto accessToken =
            tokens.exchange (requestToken.key, tokens.authorize (requestToken.key).value_or (""),
                             twitter::EmulatedUserTable::getMusician().id);
        ASSERT_TRUE (accessToken.has_value());
        tokenSecret = accessToken->secret;
        application::OwnerOnlyFileWriter writer;
        ASSERT_TRUE (dataFolder().createDirectory());
        ASSERT_TRUE (
            twitter::TwitterClientTokenFiles (dataFolder(), writer).write (accessToken->key, tokenSecret));
    }

    void TearDown() override
    {
        if (emulator != nullptr)
            emulator->stop();
    }

    juce::File dataFolder() const { return test::getToolDataFolder (home.get()); }

    /** The command with the service options; everything it prints is kept for the secrets check. */
    ToolProcess run (std::vector<std::string> arguments)
    {
        for (const auto& option : std::vector<std::string>{
                 "--api", emulator->getApiBaseUrl(), "--dialect", GetParam().dialect, "--consumer-key",
                 emulator->getConsumerKey(), "--consumer-secret", emulator->getConsumerSecret()})
            arguments.push_back (option);

        if (authority != nullptr)
            arguments.insert (arguments.end(),
                              {"--ca-file", authority->getCertificate().getFullPathName().toStdString()});

        return ToolProcess (home.get(), arguments);
    }

    int finish (ToolProcess& tool)
    {
        const auto status = tool.finish();
        printed += tool.standardOutput + tool.standardError;
        return status;
    }

    TweetStocker readLog() const { return TweetStocker (TweetStocker::getLogFile (dataFolder())); }

    /** Adds a tweet to the log file, as an earlier search would have. */
    void logTweet (const juce::String& id, const juce::String& text) const
    {
        auto log = readLog();
        twitter::Tweet tweet;
        tweet.setId (id);
        tweet.setText (text);
        ASSERT_TRUE (log.add (tweet));
        ASSERT_TRUE (log.save());
    }

    void expectNoSecretPrinted() const
    {
        EXPECT_EQ (printed.find (emulator->getConsumerSecret()), std::string::npos) << printed;
        EXPECT_EQ (printed.find (tokenSecret), std::string::npos) << printed;
    }

    test::TemporaryFolder home, certificates;
    std::unique_ptr<test::TestCertificateAuthority> authority;
    std::unique_ptr<twitter::TwitterEmulator> emulator;
    std::string tokenSecret, printed;
};

TEST_P (TwitterTweetCommandsProcess, PostRetweetAndDeleteEndToEnd)
{
    auto post = run ({"twitter", "post", "Testing the tool #TolmVeskLibrarian [FAC:010]"});
    ASSERT_EQ (finish (post), 0) << post.standardError;
    const auto id = juce::String (post.standardOutput).trimEnd();
    ASSERT_TRUE (id.isNotEmpty() && id.containsOnly ("0123456789")) << post.standardOutput;
    EXPECT_TRUE (readLog().contains (id)) << "the posted tweet is logged at once";
    EXPECT_EQ (readLog().getTweet (0).getText(), "Testing the tool #TolmVeskLibrarian [FAC:010]");

    auto retweet = run ({"twitter", "retweet", id.toStdString()});
    ASSERT_EQ (finish (retweet), 0) << retweet.standardError;
    EXPECT_EQ (retweet.standardOutput, "Retweeted " + id.toStdString() + "\n");

    auto deletion = run ({"twitter", "delete", id.toStdString()});
    ASSERT_EQ (finish (deletion), 0) << deletion.standardError;
    EXPECT_EQ (deletion.standardOutput, "Deleted " + id.toStdString() + "\n");
    EXPECT_FALSE (readLog().contains (id));

    // The service no longer knows it: exit 4 with both lines.
    auto again = run ({"twitter", "delete", id.toStdString()});
    EXPECT_EQ (finish (again), 4);
    const auto lines = test::linesOf (again.standardError);
    ASSERT_EQ (lines.size(), 2) << again.standardError;
    EXPECT_EQ (lines[0], "error: 19 Failed to delete the tweet.");
    EXPECT_TRUE (lines[1].startsWith ("(144) ")) << lines[1];
    EXPECT_TRUE (again.standardOutput.empty()) << again.standardOutput;

    expectNoSecretPrinted();
}

TEST_P (TwitterTweetCommandsProcess, SearchLogsCountsAndRelatesWhatItFinds)
{
    // An empty log: the newest page and six older ones, all full, of the service's 760 tweets.
    auto search = run ({"twitter", "search"});
    ASSERT_EQ (finish (search), 0) << search.standardError;
    EXPECT_EQ (search.standardOutput, "700 new, 700 logged, 7 pages\n");
    EXPECT_EQ (readLog().getCount(), 700);

    // The counts and the relation: what tweets lists for a program is what the log holds about it.
    // The program of the newest tweet: which programs the service's tweets
    // name differs from start to start.
    const xTV200_twitter::TweetAnalyzer newest (readLog().getTweet (699));
    ASSERT_TRUE (newest.isRecognised());
    const auto number = juce::String (newest.getProgramIndex() + 1);
    ToolProcess tweets (home.get(), {"twitter", "tweets", "--json", "FAC", number.toStdString()});
    ASSERT_EQ (finish (tweets), 0) << tweets.standardError;
    const auto [status, pythonOutput] =
        test::checkJsonWithPython (home.get(), tweets.standardOutput,
                                   "assert d['tweets'] and d['new_count'] == len(d['tweets']), d\n"
                                   "assert all('[FAC:" +
                                       number.paddedLeft ('0', 3) +
                                       "]' in t['text'] for t in d['tweets']), d\n"
                                       "ids = [int(t['id']) for t in d['tweets']]\n"
                                       "assert ids == sorted(ids, reverse=True), ids\n"
                                       "print('ok')\n");
    EXPECT_EQ (status, 0) << pythonOutput;

    // A post, then a search: the search walks its full pages again, and
    // nothing found again is logged or counted twice.
    auto post = run ({"twitter", "post",
                      "Fresh one #TolmVeskLibrarian [FAC:" + number.paddedLeft ('0', 3).toStdString() + "]"});
    ASSERT_EQ (finish (post), 0) << post.standardError;
    auto again = run ({"twitter", "search", "--json"});
    ASSERT_EQ (finish (again), 0) << again.standardError;
    const auto [againStatus, againPrinted] =
        test::checkJsonWithPython (home.get(), again.standardOutput,
                                   "assert sorted(d) == ['logged', 'new', 'pages'], d\n"
                                   "print(d['new'], d['logged'], d['pages'])\n");
    EXPECT_EQ (againStatus, 0) << againPrinted;
    EXPECT_EQ (againPrinted, "0 701 7");

    expectNoSecretPrinted();
}

TEST_P (TwitterTweetCommandsProcess, SearchWithoutAnAccountAsksNothing)
{
    application::OwnerOnlyFileWriter writer;
    ASSERT_TRUE (twitter::TwitterClientTokenFiles (dataFolder(), writer).remove());

    auto search = run ({"twitter", "search"});
    EXPECT_EQ (finish (search), 4);
    EXPECT_EQ (search.standardError,
               "error: 5 This Twitter account is not authorized.\n(0) No access token to verify account.\n");
    EXPECT_TRUE (search.standardOutput.empty()) << search.standardOutput;
}

TEST_P (TwitterTweetCommandsProcess, DeleteRemovesTheTweetFromTheLogEvenWhenTheServiceRefuses)
{
    logTweet ("1999999999999999999", "Someone else's #TolmVeskLibrarian [FAC:001]");

    auto deletion = run ({"twitter", "delete", "1999999999999999999"});
    EXPECT_EQ (finish (deletion), 4);
    EXPECT_EQ (test::linesOf (deletion.standardError)[0], "error: 19 Failed to delete the tweet.");
    EXPECT_EQ (readLog().getCount(), 0);
}

TEST_P (TwitterTweetCommandsProcess, TweetProgramComposesAroundTheTextAndPosts)
{
    test::TemporaryFolder files;
    xTV200_data::PresetData preset;
    preset.getInformation().prefix = "NGT";
    const auto presetFile = files.getChildFile ("Night.tvpreset");
    ASSERT_EQ (xTV200_file::PresetFileWriter (preset).write (presetFile), 0);

    struct Case
    {
        std::string preset, number, expectedEnd;
    };

    for (const auto& [presetOperand, number, expectedEnd] :
         std::vector<Case>{{"FAC", "12", " Warm and wide [FAC:012] #TolmVeskLibrarian"},
                           {presetFile.getFullPathName().toStdString(), "300",
                            " Warm and wide [NGT:300] #TolmVeskLibrarian"}})
    {
        auto tweet = run ({"twitter", "tweet-program", presetOperand, number, "Warm and wide"});
        ASSERT_EQ (finish (tweet), 0) << tweet.standardError;
        const auto id = juce::String (tweet.standardOutput).trimEnd();
        const auto log = readLog();
        ASSERT_TRUE (log.contains (id)) << tweet.standardOutput;

        for (int i = 0; i < log.getCount(); ++i)
        {
            if (log.getTweet (i).getId() == id)
            {
                EXPECT_TRUE (log.getTweet (i).getText().startsWith ("[TolmVESK's \"") &&
                             log.getTweet (i).getText().endsWith (expectedEnd))
                    << log.getTweet (i).getText();
            }
        }

        // Listed under its program at once, without a search, in either dialect.
        const auto prefix = juce::String (expectedEnd)
                                .fromFirstOccurrenceOf ("[", false, false)
                                .upToFirstOccurrenceOf (":", false, false);
        ToolProcess listed (home.get(), {"twitter", "tweets", prefix.toStdString(), number});
        ASSERT_EQ (finish (listed), 0) << listed.standardError;
        EXPECT_EQ (listed.readFirstLine(),
                   prefix + ":" + juce::String (number).paddedLeft ('0', 3) + ": 1 tweet, 0 new");
        EXPECT_NE (listed.standardOutput.find (id.toStdString() + "  "), std::string::npos)
            << listed.standardOutput;
    }

    expectNoSecretPrinted();
}

TEST_P (TwitterTweetCommandsProcess, TweetProgramRefusesWhatTheDialogRefuses)
{
    // "[TolmVESK's \"" + name + "\" sound] " + text + " [FAC:001] #TolmVeskLibrarian":
    // find the fixed length from a tweet the service takes.
    auto probe = run ({"twitter", "tweet-program", "FAC", "1", "x"});
    ASSERT_EQ (finish (probe), 0) << probe.standardError;
    const auto fixedLength = readLog().getTweet (0).getText().length() - 1;

    struct Case
    {
        int textLength;
        int expectedStatus;
    };

    // 800 characters or more in all are refused before anything is sent; 799
    // reach the service, which refuses them as too long for a tweet.
    for (const auto& [textLength, expectedStatus] :
         std::vector<Case>{{0, 1}, {800 - fixedLength, 1}, {2000, 1}, {799 - fixedLength, 4}})
    {
        auto tweet = run (
            {"twitter", "tweet-program", "FAC", "1", std::string (static_cast<size_t> (textLength), 'a')});
        EXPECT_EQ (finish (tweet), expectedStatus) << textLength << tweet.standardError;
        EXPECT_TRUE (tweet.standardOutput.empty()) << tweet.standardOutput;

        if (expectedStatus == 1)
            EXPECT_EQ (tweet.standardError.rfind ("tolmvesk: ", 0), 0u) << tweet.standardError;
        else
            EXPECT_EQ (test::linesOf (tweet.standardError)[0], "error: 14 Failed to tweet.");
    }

    EXPECT_EQ (readLog().getCount(), 1) << "nothing refused was logged";
}

TEST_P (TwitterTweetCommandsProcess, WrongOperandsAreACommandLineError)
{
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"twitter", "tweet-program", "NOPE", "1", "x"},
                                               {"twitter", "tweet-program", "FAC", "0", "x"},
                                               {"twitter", "tweet-program", "FAC", "301", "x"},
                                               {"twitter", "tweet-program", "FAC", "1"},
                                               {"twitter", "post"},
                                               {"twitter", "post", "a", "b"},
                                               {"twitter", "retweet"},
                                               {"twitter", "search", "extra"},
                                               {"twitter", "delete", "1", "2"}})
    {
        auto tool = run (arguments);
        EXPECT_EQ (finish (tool), 1) << arguments[1] << ' ' << arguments.size();
        EXPECT_EQ (tool.standardError.rfind ("tolmvesk: ", 0), 0u) << tool.standardError;
    }
}

TEST_P (TwitterTweetCommandsProcess, DeleteSaysSoWhenTheLogCannotBeWritten)
{
    // A folder where the log's file should be: it can be neither read nor replaced.
    ASSERT_TRUE (TweetStocker::getLogFile (dataFolder()).getChildFile ("in the way").create());

    auto deletion = run ({"twitter", "delete", "1999999999999999999"});
    EXPECT_EQ (finish (deletion), 2) << deletion.standardError;
    EXPECT_TRUE (deletion.standardOutput.empty()) << deletion.standardOutput;
}

TEST_P (TwitterTweetCommandsProcess, AFailedTaskExitsWithFourAndItsTwoLines)
{
    twitter::TwitterEmulatorFaults faults;
    faults.failureStatus = 503;
    emulator->setFaults (faults);

    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"twitter", "search"},
                                               {"twitter", "search", "--json"},
                                               {"twitter", "post", "Hello"},
                                               {"twitter", "tweet-program", "FAC", "1", "x"},
                                               {"twitter", "retweet", "1"},
                                               {"twitter", "delete", "1"}})
    {
        auto tool = run (arguments);
        EXPECT_EQ (finish (tool), 4) << arguments[1];
        const auto lines = test::linesOf (tool.standardError);
        ASSERT_EQ (lines.size(), 2) << tool.standardError;
        // The account is checked first, on every run of the tool.
        EXPECT_EQ (lines[0], "error: 11 Failed to verify Twitter account.");
        EXPECT_TRUE (lines[1].startsWith ("(") &&
                     lines[1].fromFirstOccurrenceOf (") ", false, false).isNotEmpty())
            << lines[1];
        // Nothing on the standard output, where a script reads the result:
        // not even for the search, whose pages go through the message loop.
        EXPECT_TRUE (tool.standardOutput.empty()) << arguments[1] << ": " << tool.standardOutput;
    }

    expectNoSecretPrinted();
}

// The librarian keeps the log and the counts in memory and writes them back
// when it quits: what the tool wrote meanwhile would be undone.
TEST_P (TwitterTweetCommandsProcess, CommandsThatWriteTheLogWaitUntilTheLibrarianIsClosed)
{
    logTweet ("1999999999999999999", "Logged before #TolmVeskLibrarian [FAC:001]");

    const auto logFile = TweetStocker::getLogFile (dataFolder());
    const auto logBefore = logFile.loadFileAsString();
    application::InstanceLock librarian;
    ASSERT_TRUE (test::getToolRuntimeFolder (home.get()).createDirectory());
    ASSERT_EQ (
        librarian.tryToAcquire (
            application::LocalSocketInstanceHandOver (test::getToolRuntimeFolder (home.get())).getLockFile()),
        application::InstanceLock::Result::acquired);

    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"twitter", "search"},
                                               {"twitter", "post", "Hello #TolmVeskLibrarian [FAC:002]"},
                                               {"twitter", "tweet-program", "FAC", "2", "x"},
                                               {"twitter", "delete", "1999999999999999999"},
                                               {"twitter", "logout"}})
    {
        auto tool = run (arguments);
        EXPECT_EQ (finish (tool), 2) << arguments[1];
        EXPECT_NE (tool.standardError.find ("the librarian is running"), std::string::npos)
            << arguments[1] << ": " << tool.standardError;
        EXPECT_EQ (logFile.loadFileAsString(), logBefore) << arguments[1];
    }

    // Reading is safe meanwhile.
    ToolProcess tweets (home.get(), {"twitter", "tweets", "FAC", "1"});
    EXPECT_EQ (finish (tweets), 0) << tweets.standardError;
}

INSTANTIATE_TEST_SUITE_P (BothDialectsBothTransports, TwitterTweetCommandsProcess,
                          ::testing::Values (Transport{"v2", false}, Transport{"v1.1", false},
                                             Transport{"v2", true}, Transport{"v1.1", true}),
                          describe);
} // namespace
