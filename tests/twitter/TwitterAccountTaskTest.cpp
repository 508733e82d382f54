#include "app/OwnerOnlyFileWriter.h"
#include "support/FreshSingletons.h"
#include "support/TemporaryFolder.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/TwitterAuthorizer.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterDeleteTweetTask.h"
#include "twitter/TwitterEmulatorTestClient.h"
#include "twitter/TwitterGetConfigurationTask.h"
#include "twitter/TwitterPostTweetTask.h"
#include "twitter/TwitterResultCode.h"
#include "twitter/TwitterRetweetTask.h"
#include "twitter/TwitterSearchTask.h"
#include "twitter/TwitterTaskCompletion.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
using namespace twitter;

constexpr auto hashtag = "#TolmVeskLibrarian";

/** One kind of task, made ready to run with inputs that succeed on a
    fault-free service. */
struct TaskKind
{
    const char* name;
    int failureResult;
    std::function<std::unique_ptr<TwitterTaskBase> (TwitterConnection&)> make;
};

/** Each task, retweeting and deleting the tweets given. */
std::vector<TaskKind> makeTaskKindsFor (const juce::String& tweetToRetweet, const juce::String& tweetToDelete)
{
    return {
        {"post", TwitterResultErrorFailedToPostTweet,
         [] (TwitterConnection& c)
         {
             // A post that got through before its reply was spoilt must not make the next a duplicate.
             static int postNumber = 0;
             auto task = std::make_unique<TwitterPostTweetTask> (c);
             task->tweetText = "Hear [FAC:012] #TolmVeskLibrarian " + juce::String (++postNumber);
             return task;
         }},
        {"search", TwitterResultErrorFailedToSearch,
         [] (TwitterConnection& c)
         {
             auto task = std::make_unique<TwitterSearchTask> (c);
             task->searchWord = hashtag;
             return task;
         }},
        {"retweet", TwitterResultErrorFailedToRetweet,
         [tweetToRetweet] (TwitterConnection& c)
         {
             auto task = std::make_unique<TwitterRetweetTask> (c);
             task->tweetId = tweetToRetweet;
             return task;
         }},
        {"delete", TwitterResultErrorFailedToDeleteTweet,
         [tweetToDelete] (TwitterConnection& c)
         {
             auto task = std::make_unique<TwitterDeleteTweetTask> (c);
             task->tweetId = tweetToDelete;
             return task;
         }},
        {"configuration", TwitterResultErrorFailedToGetConfiguration,
         [] (TwitterConnection& c) { return std::make_unique<TwitterGetConfigurationTask> (c); }},
    };
}

/** The tasks that act for the account, against an emulated service over the
    real transport, in the dialect of the test's parameter. */
class TwitterAccountTaskTest : public test::FreshSingletons,
                               public ::testing::WithParamInterface<TwitterDialect>
{
protected:
    void SetUp() override
    {
        FreshSingletons::SetUp();
        std::string error;
        ASSERT_TRUE (emulator.start (error)) << error;
        TwitterClient::getInstance()->initialize (folder.get(), writer);
        connection = std::make_unique<TwitterConnection> (makeSettings (true));
    }

    void TearDown() override
    {
        connection.reset();
        FreshSingletons::TearDown();
        emulator.stop();
    }

    bool isV2() const { return GetParam() == TwitterDialect::v2; }

    TwitterServiceSettings makeSettings (bool withKeys) const
    {
        TwitterServiceSettings settings;
        settings.apiBaseUrl = emulator.getApiBaseUrl();
        settings.webBaseUrl = emulator.getWebBaseUrl();
        settings.dialect = GetParam();

        if (withKeys)
        {
            settings.consumerKey = emulator.getConsumerKey();
            settings.consumerSecret = emulator.getConsumerSecret();
        }

        return settings;
    }

    /** Authorizes the musician's account through the PIN pages, stores the
        token in the client and checks it once, so that later tasks make only
        their own request. */
    void authorize()
    {
        test::TwitterEmulatorTestClient browser (emulator);
        ASSERT_TRUE (browser.authorize());
        ASSERT_TRUE (TwitterClient::getInstance()->setAccessToken (browser.signer.getTokenKey(),
                                                                   browser.signer.getTokenSecret()));
        ownUserId = browser.userId;
        ASSERT_EQ (TwitterAuthorizer::getInstance()->verifyAccount (*connection), TwitterResultNoError)
            << TwitterAuthorizer::getInstance()->getMessage();
    }

    std::vector<Tweet> searchPage (const juce::String& maxId = {})
    {
        TwitterSearchTask search (*connection);
        search.searchWord = hashtag;
        search.count = 100;
        search.maxId = maxId;
        EXPECT_TRUE (completion.run (search));
        EXPECT_EQ (search.result, TwitterResultNoError) << search.errorMessage;
        return search.tweets;
    }

    /** A tweet of the starting ones that another user wrote, a different one at each call. */
    juce::String findOthersTweet()
    {
        int toSkip = othersTweetsTaken++;

        for (const auto& tweet : searchPage())
            if (tweet.getFromUser().getUserId().toStdString() != ownUserId && toSkip-- == 0)
                return tweet.getId();

        ADD_FAILURE() << "no tweet of another user";
        return {};
    }

    juce::String post (const juce::String& text)
    {
        TwitterPostTweetTask task (*connection);
        task.tweetText = text;
        EXPECT_TRUE (completion.run (task));
        EXPECT_EQ (task.result, TwitterResultNoError) << task.errorMessage;
        return task.postedTweet.getId();
    }

    /** Each task with inputs that succeed without faults. */
    std::vector<TaskKind> makeTaskKinds()
    {
        const auto othersTweet = findOthersTweet();
        return makeTaskKindsFor (othersTweet, post ("A tweet to delete"));
    }

    test::TemporaryFolder folder;
    application::OwnerOnlyFileWriter writer;
    TwitterEmulator emulator{TwitterEmulatorOptions()};
    std::unique_ptr<TwitterConnection> connection;
    test::TwitterTaskCompletion completion;
    std::string ownUserId;
    int othersTweetsTaken = 0;
};

TEST_P (TwitterAccountTaskTest, EachTaskSucceedsAndReadsItsReply)
{
    authorize();

    // The first page holds the newest tweets; the page below an id holds only older ones.
    const auto firstPage = searchPage();
    ASSERT_EQ (firstPage.size(), 100u);
    EXPECT_GT (firstPage.front().getId(), firstPage.back().getId());
    const auto olderPage = searchPage (firstPage.back().getId());
    ASSERT_FALSE (olderPage.empty());
    EXPECT_EQ (olderPage.front().getId(), firstPage.back().getId()) << "the given id is included";
    EXPECT_LT (olderPage.back().getId(), firstPage.back().getId());

    TwitterPostTweetTask postTask (*connection);
    postTask.tweetText = juce::CharPointer_UTF8 ("Listen: [FAC:003] \xe9\x9f\xb3 #TolmVeskLibrarian");
    ASSERT_TRUE (completion.run (postTask));
    ASSERT_EQ (postTask.result, TwitterResultNoError) << postTask.errorMessage;
    EXPECT_EQ (postTask.postedTweet.getText(), postTask.tweetText);
    ASSERT_TRUE (postTask.postedTweet.getId().isNotEmpty());

    // What was posted is found by the next search.
    EXPECT_EQ (searchPage().front().getId(), postTask.postedTweet.getId());

    TwitterRetweetTask retweetTask (*connection);
    retweetTask.tweetId = findOthersTweet();
    ASSERT_TRUE (completion.run (retweetTask));
    EXPECT_EQ (retweetTask.result, TwitterResultNoError) << retweetTask.errorMessage;

    TwitterDeleteTweetTask deleteTask (*connection);
    deleteTask.tweetId = postTask.postedTweet.getId();
    ASSERT_TRUE (completion.run (deleteTask));
    EXPECT_EQ (deleteTask.result, TwitterResultNoError) << deleteTask.errorMessage;
    EXPECT_NE (searchPage().front().getId(), postTask.postedTweet.getId());

    TwitterGetConfigurationTask configurationTask (*connection);
    ASSERT_TRUE (completion.run (configurationTask));
    EXPECT_EQ (configurationTask.result, TwitterResultNoError) << configurationTask.errorMessage;
    EXPECT_EQ (configurationTask.shortUrlLength, 23);
    EXPECT_EQ (configurationTask.shortUrlLengthHttps, 23);
}

TEST_P (TwitterAccountTaskTest, ServiceFaultsEndInTheTasksCodes)
{
    authorize();

    struct Fault
    {
        const char* name;
        TwitterEmulatorFaults faults;
        bool isTransportFailure;
        int v1ErrorCode, v2ErrorCode; // a v2 problem document without a code gives its status
        const char* messagePart;
    };

    const Fault faults[] = {
        {"status 403", {0, 403, false, false, false}, false, 453, 403, ""},
        {"status 503", {0, 503, false, false, false}, false, 130, 503, ""},
        {"rate limited", {0, 0, true, false, false}, false, 88, 88, "try again after "},
        {"malformed JSON", {0, 0, false, true, false}, false, -1, -1, ""},
        {"dropped connection", {0, 0, false, false, true}, true, 0, 0, ""},
        {"slower than the bound", {6000, 0, false, false, false}, true, 0, 0, ""},
    };

    for (const auto& kind : makeTaskKinds())
    {
        for (const auto& fault : faults)
        {
            SCOPED_TRACE (std::string (kind.name) + ", " + fault.name);
            emulator.setFaults (fault.faults);
            const auto task = kind.make (*connection);
            ASSERT_TRUE (completion.run (*task));

            // Under v2 the configuration is known without asking the service.
            if (isV2() && kind.failureResult == TwitterResultErrorFailedToGetConfiguration)
            {
                EXPECT_EQ (task->result, TwitterResultNoError) << task->errorMessage;
                continue;
            }

            EXPECT_EQ (task->result,
                       fault.isTransportFailure ? TwitterResultNetworkError : kind.failureResult)
                << task->errorMessage;
            EXPECT_EQ (task->errorCode, isV2() ? fault.v2ErrorCode : fault.v1ErrorCode) << task->errorMessage;
            EXPECT_TRUE (task->errorMessage.contains (fault.messagePart)) << task->errorMessage;

            // A transport failure says what the transfer library said.
            if (fault.isTransportFailure)
            {
                EXPECT_TRUE (task->errorMessage.isNotEmpty());
            }
        }
    }

    // The service recovered, the same tasks succeed again.
    emulator.setFaults ({});

    for (const auto& kind : makeTaskKinds())
    {
        SCOPED_TRACE (kind.name);
        const auto task = kind.make (*connection);
        ASSERT_TRUE (completion.run (*task));
        EXPECT_EQ (task->result, TwitterResultNoError) << task->errorMessage;
    }
}

TEST_P (TwitterAccountTaskTest, RefusalsCarryTheServicesReason)
{
    authorize();
    const auto othersTweet = findOthersTweet();
    const auto ownTweet = post ("Posted once");

    TwitterPostTweetTask duplicate (*connection);
    duplicate.tweetText = "Posted once";
    TwitterRetweetTask retweet (*connection);
    retweet.tweetId = othersTweet;
    TwitterRetweetTask retweetAgain (*connection);
    retweetAgain.tweetId = othersTweet;
    TwitterDeleteTweetTask deleteOthers (*connection);
    deleteOthers.tweetId = othersTweet;
    TwitterDeleteTweetTask deleteOwn (*connection);
    deleteOwn.tweetId = ownTweet;
    TwitterDeleteTweetTask deleteAgain (*connection);
    deleteAgain.tweetId = ownTweet;

    struct Outcome
    {
        int result, errorCode;
    };

    struct Case
    {
        TwitterTaskBase* task;
        Outcome v1, v2;
    };

    // Today's service takes a repeated retweet as the first one, and its
    // refusal of another's tweet is a problem document without a code.
    const Case cases[] = {
        {&duplicate, {TwitterResultErrorFailedToPostTweet, 187}, {TwitterResultErrorFailedToPostTweet, 187}},
        {&retweet, {TwitterResultNoError, 0}, {TwitterResultNoError, 0}},
        {&retweetAgain, {TwitterResultErrorFailedToRetweet, 327}, {TwitterResultNoError, 0}},
        {&deleteOthers,
         {TwitterResultErrorFailedToDeleteTweet, 183},
         {TwitterResultErrorFailedToDeleteTweet, 403}},
        {&deleteOwn, {TwitterResultNoError, 0}, {TwitterResultNoError, 0}},
        {&deleteAgain,
         {TwitterResultErrorFailedToDeleteTweet, 144},
         {TwitterResultErrorFailedToDeleteTweet, 144}},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.task->getJobName());
        const auto& expected = isV2() ? c.v2 : c.v1;
        ASSERT_TRUE (completion.run (*c.task));
        EXPECT_EQ (c.task->result, expected.result) << c.task->errorMessage;
        EXPECT_EQ (c.task->errorCode, expected.errorCode) << c.task->errorMessage;
        EXPECT_EQ (c.task->errorMessage.isNotEmpty(), expected.result != TwitterResultNoError);
    }
}

TEST_P (TwitterAccountTaskTest, MissingInputsEndBeforeAnyRequest)
{
    // Were anything sent, the service's refusal would give other codes.
    emulator.setFaults ({0, 503, false, false, false});
    ASSERT_TRUE (TwitterClient::getInstance()->setAccessToken ("some-token", "some-secret"));

    TwitterPostTweetTask post (*connection);
    TwitterSearchTask search (*connection);
    TwitterRetweetTask retweet (*connection);
    TwitterDeleteTweetTask deleteTweet (*connection);

    const std::pair<TwitterTaskBase*, int> cases[] = {{&post, TwitterResultErrorTweetIsEmpty},
                                                      {&search, TwitterResultErrorSearchWordIsEmpty},
                                                      {&retweet, TwitterResultErrorInternal},
                                                      {&deleteTweet, TwitterResultErrorInternal}};

    for (const auto& [task, expected] : cases)
    {
        SCOPED_TRACE (task->getJobName());
        ASSERT_TRUE (completion.run (*task));
        EXPECT_EQ (task->result, expected);
        EXPECT_EQ (task->errorCode, 0);
        EXPECT_FALSE (TwitterAuthorizer::getInstance()->isVerified()) << "the account was asked about";
    }
}

TEST_P (TwitterAccountTaskTest, MissingKeysOrTokenOrAnUnknownTokenEndTheRun)
{
    struct Case
    {
        const char* name;
        bool withKeys;
        const char* tokenKey;
        int result; // 0: the task's own failure code
        int errorCode;
        juce::String message;
    };

    const Case cases[] = {
        {"missing keys", false, "some-token", 0, 0, TwitterConnection::missingKeysMessage},
        {"no token", true, "", TwitterResultErrorNoAccessToken, 0, TwitterAuthorizer::noAccessTokenMessage},
        {"unknown token", true, "unknown-token", TwitterResultErrorFailedToVerifyAccount, 32, {}},
    };

    for (const auto& c : cases)
    {
        auto* client = TwitterClient::getInstance();

        if (juce::String (c.tokenKey).isEmpty())
            client->clearAccessToken();
        else
            ASSERT_TRUE (client->setAccessToken (c.tokenKey, "some-secret"));

        connection->setSettings (makeSettings (c.withKeys));

        for (const auto& kind : makeTaskKindsFor ("1", "1"))
        {
            // Under v2 the configuration task never asks the service, so it cannot learn that a token is
            // unknown.
            if (isV2() && c.result == TwitterResultErrorFailedToVerifyAccount &&
                kind.failureResult == TwitterResultErrorFailedToGetConfiguration)
                continue;

            SCOPED_TRACE (std::string (c.name) + ", " + kind.name);
            const auto task = kind.make (*connection);
            ASSERT_TRUE (completion.run (*task));
            EXPECT_EQ (task->result, c.result != 0 ? c.result : kind.failureResult) << task->errorMessage;
            EXPECT_EQ (task->errorCode, c.errorCode) << task->errorMessage;

            if (c.message.isNotEmpty())
            {
                EXPECT_EQ (task->errorMessage, c.message);
            }
            else
            {
                EXPECT_TRUE (task->errorMessage.isNotEmpty());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P (BothDialects, TwitterAccountTaskTest,
                          ::testing::Values (TwitterDialect::v2, TwitterDialect::v1_1),
                          [] (const auto& paramInfo)
                          { return paramInfo.param == TwitterDialect::v2 ? "v2" : "v1_1"; });
} // namespace
