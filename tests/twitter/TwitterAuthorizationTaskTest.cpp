#include "app/OwnerOnlyFileWriter.h"
#include "support/FreshSingletons.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/TwitterAccountVerifyTask.h"
#include "twitter/TwitterAuthorizer.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterEmulatorTestClient.h"
#include "twitter/TwitterGetAccessTokenTask.h"
#include "twitter/TwitterGetRequestTokenTask.h"
#include "twitter/TwitterResultCode.h"
#include "twitter/TwitterTaskCompletion.h"

#include <gtest/gtest.h>

namespace
{
using namespace twitter;


class TwitterAuthorizationTaskTest : public test::FreshSingletons,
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

    /** The whole PIN flow; the token is stored in the client. */
    void authorize (TwitterGetAccessTokenTask& accessToken)
    {
        TwitterGetRequestTokenTask requestToken (*connection);
        ASSERT_TRUE (completion.run (requestToken));
        ASSERT_EQ (requestToken.result, TwitterResultNoError) << requestToken.errorMessage;

        accessToken.pin = test::readPinFromAuthorizePage (requestToken.authorizeUrl);
        ASSERT_TRUE (completion.run (accessToken));
        ASSERT_EQ (accessToken.result, TwitterResultNoError) << accessToken.errorMessage;
        ASSERT_TRUE (
            TwitterClient::getInstance()->setAccessToken (accessToken.tokenKey, accessToken.tokenSecret));
    }

    test::TemporaryFolder folder;
    application::OwnerOnlyFileWriter writer;
    TwitterEmulator emulator{TwitterEmulatorOptions()};
    std::unique_ptr<TwitterConnection> connection;
    test::TwitterTaskCompletion completion;
};

TEST_P (TwitterAuthorizationTaskTest, PinFlowGivesTheTokenAndTheAccount)
{
    TwitterGetRequestTokenTask requestToken (*connection);
    ASSERT_TRUE (completion.run (requestToken));
    EXPECT_EQ (requestToken.result, TwitterResultNoError) << requestToken.errorMessage;
    EXPECT_TRUE (
        requestToken.authorizeUrl.startsWith (emulator.getApiBaseUrl() + "/oauth/authorize?oauth_token="))
        << requestToken.authorizeUrl;

    TwitterGetAccessTokenTask accessToken (*connection);
    accessToken.pin = test::readPinFromAuthorizePage (requestToken.authorizeUrl);
    ASSERT_EQ (accessToken.pin.length(), 7);
    ASSERT_TRUE (completion.run (accessToken));
    ASSERT_EQ (accessToken.result, TwitterResultNoError) << accessToken.errorMessage;
    EXPECT_TRUE (accessToken.tokenKey.isNotEmpty());
    EXPECT_TRUE (accessToken.tokenSecret.isNotEmpty());
    EXPECT_TRUE (accessToken.screenName.isNotEmpty());
    ASSERT_TRUE (
        TwitterClient::getInstance()->setAccessToken (accessToken.tokenKey, accessToken.tokenSecret));

    TwitterAccountVerifyTask verify (*connection);
    ASSERT_TRUE (completion.run (verify));
    ASSERT_EQ (verify.result, TwitterResultNoError) << verify.errorMessage;
    EXPECT_EQ (verify.screenName, accessToken.screenName);
    EXPECT_EQ (verify.userId, accessToken.userId);
    EXPECT_TRUE (verify.name.isNotEmpty());
    // The user record stays in the error message, as the librarian's windows read it.
    EXPECT_TRUE (verify.errorMessage.contains (verify.screenName)) << verify.errorMessage;
    // A v2 retweet names the own id: the check leaves it in the connection.
    EXPECT_EQ (connection->getUserId(), verify.userId.toStdString());
}

TEST_P (TwitterAuthorizationTaskTest, WrongOrEmptyPinGivesNoToken)
{
    struct Case
    {
        const char* pin;
        int result;
    };

    for (const auto& c : {Case{"", TwitterResultErrorPinIsEmpty}, Case{"   ", TwitterResultErrorPinIsEmpty},
                          Case{"0000000", TwitterResultErrorGetAccessToken}})
    {
        SCOPED_TRACE (c.pin);
        TwitterGetRequestTokenTask requestToken (*connection);
        ASSERT_TRUE (completion.run (requestToken));
        ASSERT_EQ (requestToken.result, TwitterResultNoError) << requestToken.errorMessage;

        TwitterGetAccessTokenTask accessToken (*connection);
        accessToken.pin = c.pin;
        ASSERT_TRUE (completion.run (accessToken));
        EXPECT_EQ (accessToken.result, c.result);
        EXPECT_TRUE (accessToken.tokenKey.isEmpty());
        EXPECT_TRUE (accessToken.tokenSecret.isEmpty());

        // Refused by the service: its reason, never a success from the request token left in the signer.
        if (c.result == TwitterResultErrorGetAccessToken)
        {
            EXPECT_TRUE (accessToken.errorMessage.isNotEmpty());
        }
    }
}

TEST_P (TwitterAuthorizationTaskTest, MissingKeysEndEachTaskAtOnceSayingWhereToSetThem)
{
    connection->setSettings (makeSettings (false));
    ASSERT_TRUE (TwitterClient::getInstance()->setAccessToken ("some-token", "some-secret"));

    TwitterGetRequestTokenTask requestToken (*connection);
    TwitterGetAccessTokenTask accessToken (*connection);
    accessToken.pin = "1234567";
    TwitterAccountVerifyTask verify (*connection);

    const std::pair<TwitterTaskBase*, int> cases[] = {{&requestToken, TwitterResultErrorGetRequestToken},
                                                      {&accessToken, TwitterResultErrorGetAccessToken},
                                                      {&verify, TwitterResultErrorFailedToVerifyAccount}};

    for (const auto& [task, expected] : cases)
    {
        SCOPED_TRACE (task->getJobName());
        ASSERT_TRUE (completion.run (*task));
        EXPECT_EQ (task->result, expected);
        EXPECT_EQ (task->errorMessage, juce::String (TwitterConnection::missingKeysMessage));
    }

    // Without a token as well, the account check still names the keys first.
    TwitterClient::getInstance()->clearAccessToken();
    ASSERT_TRUE (completion.run (verify));
    EXPECT_EQ (verify.result, TwitterResultErrorFailedToVerifyAccount);
    EXPECT_EQ (verify.errorMessage, juce::String (TwitterConnection::missingKeysMessage));
}

TEST_P (TwitterAuthorizationTaskTest, AccountCheckWithoutTokenAsksNothing)
{
    TwitterAccountVerifyTask verify (*connection);
    // Were it sent, this request would fail otherwise.
    emulator.setFaults ({0, 500, false, false, false});
    ASSERT_TRUE (completion.run (verify));
    EXPECT_EQ (verify.result, TwitterResultErrorNoAccessToken);
    EXPECT_EQ (verify.errorMessage, juce::String (TwitterAuthorizer::noAccessTokenMessage));
}

TEST_P (TwitterAuthorizationTaskTest, AccountIsVerifiedOncePerToken)
{
    TwitterGetAccessTokenTask accessToken (*connection);
    authorize (accessToken);

    auto* authorizer = TwitterAuthorizer::getInstance();
    TwitterAccountVerifyTask verify (*connection);
    ASSERT_TRUE (completion.run (verify));
    ASSERT_EQ (verify.result, TwitterResultNoError) << verify.errorMessage;
    ASSERT_TRUE (authorizer->isVerified());

    // From now on the service refuses every API request: a verified token is not asked about again…
    emulator.setFaults ({0, 401, false, false, false});
    EXPECT_EQ (authorizer->verifyAccount (*connection), TwitterResultNoError);

    // …but the same token stored anew is, as is one after setVerified (false).
    ASSERT_TRUE (
        TwitterClient::getInstance()->setAccessToken (accessToken.tokenKey, accessToken.tokenSecret));
    EXPECT_FALSE (authorizer->isVerified());
    EXPECT_EQ (authorizer->verifyAccount (*connection), TwitterResultErrorFailedToVerifyAccount);
    EXPECT_EQ (authorizer->getErrorCode(), 32);

    emulator.setFaults ({});
    EXPECT_EQ (authorizer->verifyAccount (*connection), TwitterResultNoError);
    authorizer->setVerified (false);
    emulator.setFaults ({0, 401, false, false, false});
    EXPECT_EQ (authorizer->verifyAccount (*connection), TwitterResultErrorFailedToVerifyAccount);
}

TEST_P (TwitterAuthorizationTaskTest, AccountCheckFailuresCarryTheirCause)
{
    TwitterGetAccessTokenTask accessToken (*connection);
    authorize (accessToken);

    struct Case
    {
        const char* name;
        TwitterEmulatorFaults faults;
        int errorCode;
        const char* messagePart;
    };

    const Case cases[] = {
        {"rate limited", {0, 0, true, false, false}, 88, "try again after "},
        {"malformed JSON", {0, 0, false, true, false}, -1, ""},
        {"refused", {0, 401, false, false, false}, 32, ""},
        {"dropped connection", {0, 0, false, false, true}, 0, ""},
        {"slower than the bound", {6000, 0, false, false, false}, 0, ""},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        emulator.setFaults (c.faults);
        TwitterAccountVerifyTask verify (*connection);
        ASSERT_TRUE (completion.run (verify));
        EXPECT_EQ (verify.result, TwitterResultErrorFailedToVerifyAccount);
        EXPECT_EQ (verify.errorCode, c.errorCode) << verify.errorMessage;
        EXPECT_TRUE (verify.errorMessage.contains (c.messagePart)) << verify.errorMessage;
        EXPECT_TRUE (verify.screenName.isEmpty());

        // A transport failure says what libcurl said.
        if (c.errorCode == 0)
        {
            EXPECT_TRUE (verify.errorMessage.isNotEmpty());
        }
    }
}

TEST_P (TwitterAuthorizationTaskTest, RateLimitMessageNamesTheResetTime)
{
    TwitterGetAccessTokenTask accessToken (*connection);
    authorize (accessToken);
    emulator.setFaults ({0, 0, true, false, false});

    TwitterAccountVerifyTask verify (*connection);
    ASSERT_TRUE (completion.run (verify));

    // The emulator lets requests in again fifteen minutes on.
    const auto text =
        verify.errorMessage.fromLastOccurrenceOf ("try again after ", false, false).trimCharactersAtEnd (".");
    const auto expected = juce::Time::getCurrentTime() + juce::RelativeTime::minutes (15);
    const auto said =
        juce::Time (text.substring (0, 4).getIntValue(), text.substring (5, 7).getIntValue() - 1,
                    text.substring (8, 10).getIntValue(), text.substring (11, 13).getIntValue(),
                    text.substring (14, 16).getIntValue(), text.substring (17, 19).getIntValue());
    EXPECT_LT (std::abs ((said - expected).inSeconds()), 120.0) << verify.errorMessage;
}

TEST_P (TwitterAuthorizationTaskTest, ServiceThatNeverAnswersIsANetworkProblem)
{
    juce::StreamingSocket silent;
    ASSERT_TRUE (silent.createListener (0, "127.0.0.1"));
    auto settings = makeSettings (true);
    settings.apiBaseUrl = "http://127.0.0.1:" + juce::String (silent.getBoundPort());
    connection->setSettings (settings);

    TwitterGetRequestTokenTask requestToken (*connection);
    ASSERT_TRUE (completion.run (requestToken));
    EXPECT_EQ (requestToken.result, TwitterResultNetworkError);
    EXPECT_TRUE (requestToken.errorMessage.isNotEmpty());
    EXPECT_TRUE (requestToken.authorizeUrl.isEmpty());
}

INSTANTIATE_TEST_SUITE_P (BothDialects, TwitterAuthorizationTaskTest,
                          ::testing::Values (TwitterDialect::v2, TwitterDialect::v1_1),
                          [] (const auto& paramInfo)
                          { return paramInfo.param == TwitterDialect::v2 ? "v2" : "v1_1"; });
} // namespace
