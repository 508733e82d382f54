#include "support/TemporaryFolder.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/TestCertificateAuthority.h"
#include "twitter/TwitterEmulatorTestClient.h"

#include <gtest/gtest.h>

#include <ctime>
#include <future>

namespace
{
using twitter::HttpFailure;
using twitter::HttpMethod;
using twitter::HttpResponse;
using twitter::TwitterEmulator;
using twitter::TwitterEmulatorFaults;
using twitter::TwitterEmulatorOptions;

const std::string v2AccountPath = "/2/users/me?user.fields=profile_image_url";
const std::string v1AccountPath = "/1.1/account/verify_credentials.json";

// An authorized client; each test then turns a fault on.
class TwitterEmulatorFaultTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE (emulator.start (error)) << error;
        ASSERT_TRUE (client.authorize());
    }

    HttpResponse checkAccount (const std::string& path)
    {
        return client.signAndSend (client.makeRequest (HttpMethod::get, path));
    }

    TwitterEmulator emulator{TwitterEmulatorOptions()};
    test::TwitterEmulatorTestClient client{emulator};
};

TEST_F (TwitterEmulatorFaultTest, ASlowReplyEndsAtTheTransportsTimeBound)
{
    TwitterEmulatorFaults faults;
    faults.replyDelayMs = 10 * 60 * 1000;
    emulator.setFaults (faults);

    const auto response = checkAccount (v2AccountPath);
    EXPECT_EQ (response.failure, HttpFailure::timedOut) << response.errorText;

    // The reply is still held back; stopping sends it at once rather than
    // waiting out the delay.
    auto stopped = std::async (std::launch::async, [this] { emulator.stop(); });
    EXPECT_EQ (stopped.wait_for (std::chrono::seconds (60)), std::future_status::ready);
}

TEST_F (TwitterEmulatorFaultTest, AGivenStatusComesWithTheDialectsErrorDocument)
{
    TwitterEmulatorFaults faults;
    faults.failureStatus = 503;
    emulator.setFaults (faults);

    const auto v2 = checkAccount (v2AccountPath);
    EXPECT_EQ (v2.status, 503);
    EXPECT_EQ (static_cast<int> (test::parseJson (v2)["status"]), 503) << v2.body;
    EXPECT_TRUE (test::parseJson (v2)["title"].isString()) << v2.body;

    const auto v1 = checkAccount (v1AccountPath);
    ASSERT_EQ (v1.status, 503);
    ASSERT_TRUE (test::parseJson (v1)["errors"].isArray()) << v1.body;
    EXPECT_TRUE (test::parseJson (v1)["errors"][0]["code"].isInt()) << v1.body;

    // The OAuth endpoints stay usable, so that an account can be authorized to try the fault.
    test::TwitterEmulatorTestClient another (emulator);
    EXPECT_TRUE (another.authorize());
}

TEST_F (TwitterEmulatorFaultTest, RateLimitingAnswers429WithTheResetTime)
{
    TwitterEmulatorFaults faults;
    faults.rateLimited = true;
    emulator.setFaults (faults);

    for (const auto& path : {v2AccountPath, v1AccountPath})
    {
        const auto before = static_cast<long long> (std::time (nullptr));
        const auto response = checkAccount (path);
        const auto reset = juce::String (response.getHeader ("x-rate-limit-reset")).getLargeIntValue();

        EXPECT_EQ (response.status, 429);
        EXPECT_GT (reset, before) << response.getHeader ("x-rate-limit-reset");
        EXPECT_EQ (response.getHeader ("x-rate-limit-remaining"), "0");
    }

    const auto v1 = test::parseJson (checkAccount (v1AccountPath));
    ASSERT_TRUE (v1["errors"].isArray());
    EXPECT_EQ (static_cast<int> (v1["errors"][0]["code"]), 88);
}

TEST_F (TwitterEmulatorFaultTest, MalformedJsonIsServedAsItIs)
{
    for (const auto& path : {v2AccountPath, v1AccountPath})
    {
        emulator.setFaults ({});
        const auto whole = checkAccount (path);
        ASSERT_TRUE (test::parseJson (whole).isObject()) << whole.body;

        TwitterEmulatorFaults faults;
        faults.malformedJson = true;
        emulator.setFaults (faults);
        const auto broken = checkAccount (path);

        EXPECT_EQ (broken.status, 200);
        EXPECT_FALSE (broken.body.empty());
        EXPECT_EQ (whole.body.rfind (broken.body, 0), 0u) << broken.body; // the start of the whole reply
        EXPECT_TRUE (test::parseJson (broken).isVoid()) << broken.body;
    }
}

TEST_F (TwitterEmulatorFaultTest, ADroppedConnectionIsATransportFailure)
{
    TwitterEmulatorFaults faults;
    faults.dropConnection = true;
    emulator.setFaults (faults);

    const auto response = checkAccount (v2AccountPath);
    EXPECT_FALSE (response.isComplete());
    EXPECT_EQ (response.failure, HttpFailure::other) << response.errorText;
}

class TwitterEmulatorTlsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<test::TemporaryFolder>();
        authority = std::make_unique<test::TestCertificateAuthority> (folder->get());
        certificatesMade =
            authority->isValid() && authority->makeServerCertificate ("emulator", "IP:127.0.0.1");
    }

    static void TearDownTestSuite()
    {
        authority.reset();
        folder.reset();
    }

    static TwitterEmulatorOptions tlsOptions()
    {
        TwitterEmulatorOptions options;
        options.tlsCertificateFile =
            authority->getServerCertificate ("emulator").getFullPathName().toStdString();
        options.tlsKeyFile = authority->getServerKey ("emulator").getFullPathName().toStdString();
        return options;
    }

    static inline std::unique_ptr<test::TemporaryFolder> folder;
    static inline std::unique_ptr<test::TestCertificateAuthority> authority;
    static inline bool certificatesMade = false;
};

TEST_F (TwitterEmulatorTlsTest, TheWholeFlowRunsOverHttpsWithTheGivenAuthority)
{
    ASSERT_TRUE (certificatesMade);
    TwitterEmulator emulator (tlsOptions());
    std::string error;
    ASSERT_TRUE (emulator.start (error)) << error;
    EXPECT_EQ (emulator.getApiBaseUrl().rfind ("https://127.0.0.1:", 0), 0u) << emulator.getApiBaseUrl();

    test::TwitterEmulatorTestClient client (emulator,
                                            authority->getCertificate().getFullPathName().toStdString());
    ASSERT_TRUE (client.authorize());
    const auto account = client.signAndSend (client.makeRequest (HttpMethod::get, v2AccountPath));
    EXPECT_EQ (account.status, 200) << account.errorText;

    test::TwitterEmulatorTestClient untrusting (emulator);
    const auto refused = untrusting.signAndSend (
        untrusting.makeRequest (HttpMethod::post, "/oauth/request_token"), {"oob", false});
    EXPECT_EQ (refused.failure, HttpFailure::tls) << refused.errorText;
}

TEST_F (TwitterEmulatorTlsTest, AnUnusableCertificateIsReported)
{
    ASSERT_TRUE (certificatesMade);
    auto options = tlsOptions();
    options.tlsKeyFile = folder->getChildFile ("missing-key.pem").getFullPathName().toStdString();
    TwitterEmulator emulator (options);
    std::string error;

    EXPECT_FALSE (emulator.start (error));
    EXPECT_NE (error.find ("missing-key.pem"), std::string::npos) << error;
}
} // namespace
