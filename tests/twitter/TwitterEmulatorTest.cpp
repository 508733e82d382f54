#include "twitter/emulator/TwitterEmulator.h"
#include "support/TemporaryFolder.h"
#include "twitter/emulator/EmulatedUserTable.h"
#include "twitter/TestCertificateAuthority.h"
#include "twitter/TwitterEmulatorTestClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ctime>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
using twitter::HttpBodyKind;
using twitter::HttpFailure;
using twitter::HttpMethod;
using twitter::HttpResponse;
using twitter::TwitterEmulator;
using twitter::TwitterEmulatorFaults;
using twitter::TwitterEmulatorOptions;

constexpr auto v2AccountPath = "/2/users/me?user.fields=profile_image_url,name,username";
constexpr auto v1AccountPath = "/1.1/account/verify_credentials.json";

// The error document of the dialect the path belongs to, with the status.
void expectErrorDocument (const HttpResponse& response, const std::string& path, int status)
{
    const auto document = test::parseJson (response);

    if (path.rfind ("/2/", 0) == 0)
    {
        EXPECT_EQ (static_cast<int> (document["status"]), status) << response.body;
        EXPECT_TRUE (document["title"].isString()) << response.body;
        EXPECT_TRUE (document["detail"].isString()) << response.body;
        EXPECT_EQ (document["type"].toString(), "about:blank") << response.body;
    }
    else
    {
        ASSERT_TRUE (document["errors"].isArray()) << response.body;
        EXPECT_TRUE (document["errors"][0]["code"].isInt()) << response.body;
        EXPECT_TRUE (document["errors"][0]["message"].isString()) << response.body;
    }
}

void expectRefused (const HttpResponse& response, const std::string& path)
{
    ASSERT_TRUE (response.isComplete()) << response.errorText;
    ASSERT_EQ (response.status, 401) << response.body;
    expectErrorDocument (response, path, 401);

    if (path.rfind ("/2/", 0) != 0)
    {
        EXPECT_EQ (static_cast<int> (test::parseJson (response)["errors"][0]["code"]), 32) << response.body;
    }
}

class TwitterEmulatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE (emulator.start (error)) << error;
    }

    TwitterEmulator emulator{TwitterEmulatorOptions()};
    test::TwitterEmulatorTestClient client{emulator};
};

TEST_F (TwitterEmulatorTest, ThePinFlowGivesAnAccessTokenForTheMusician)
{
    ASSERT_TRUE (client.authorize());

    const auto& musician = twitter::EmulatedUserTable::getMusician();
    EXPECT_EQ (client.userId, musician.id);
    EXPECT_EQ (client.screenName, musician.screenName);
    EXPECT_EQ (client.signer.getTokenKey().rfind (musician.id + "-", 0), 0u) << client.signer.getTokenKey();
}

TEST_F (TwitterEmulatorTest, ARequestTokenIsExchangedOnlyOnceAndOnlyWithItsPin)
{
    const auto reply =
        client.signAndSend (client.makeRequest (HttpMethod::post, "/oauth/request_token"), {"oob", false});
    const auto token = test::findFirst (reply.body, "oauth_token=([^&]+)");
    const auto secret = test::findFirst (reply.body, "oauth_token_secret=([^&]+)");
    const auto pinPage = client.send (client.makeRequest (HttpMethod::post, "/oauth/authorize",
                                                          HttpBodyKind::form, "oauth_token=" + token));
    const auto pin = test::findFirst (pinPage.body, R"(>(\d{7})<)");
    ASSERT_EQ (pin.size(), 7u) << pinPage.body;

    client.signer.setTokenKey (token);
    client.signer.setTokenSecret (secret);
    client.signer.setVerifier (pin == "0000000" ? "0000001" : "0000000");
    expectRefused (
        client.signAndSend (client.makeRequest (HttpMethod::post, "/oauth/access_token"), {"", true}),
        "/oauth/access_token");

    client.signer.setVerifier (pin);
    EXPECT_EQ (
        client.signAndSend (client.makeRequest (HttpMethod::post, "/oauth/access_token"), {"", true}).status,
        200);
    expectRefused (
        client.signAndSend (client.makeRequest (HttpMethod::post, "/oauth/access_token"), {"", true}),
        "/oauth/access_token");
}

TEST_F (TwitterEmulatorTest, TheAccountCheckAnswersInEachDialect)
{
    ASSERT_TRUE (client.authorize());
    const auto& musician = twitter::EmulatedUserTable::getMusician();

    const auto v2 = client.signAndSend (client.makeRequest (HttpMethod::get, v2AccountPath));
    const auto data = test::parseJson (v2)["data"];
    ASSERT_EQ (v2.status, 200) << v2.body;
    EXPECT_EQ (data["id"].toString().toStdString(), musician.id);
    EXPECT_EQ (data["name"].toString().toStdString(), musician.name);
    EXPECT_EQ (data["username"].toString().toStdString(), musician.screenName);

    const auto v1 = client.signAndSend (client.makeRequest (HttpMethod::get, v1AccountPath));
    const auto user = test::parseJson (v1);
    ASSERT_EQ (v1.status, 200) << v1.body;
    EXPECT_EQ (user["id_str"].toString().toStdString(), musician.id);
    EXPECT_EQ (user["screen_name"].toString().toStdString(), musician.screenName);
    EXPECT_EQ (user["profile_image_url_https"], data["profile_image_url"]);

    // The picture both name is a PNG served under its own URL.
    const auto picture =
        client.send ({HttpMethod::get, data["profile_image_url"].toString().toStdString(), {}, {}, {}});
    EXPECT_EQ (picture.status, 200);
    EXPECT_EQ (picture.getHeader ("content-type"), "image/png");
    EXPECT_EQ (picture.body.substr (0, 8), std::string ("\x89PNG\r\n\x1a\n", 8));
}

TEST_F (TwitterEmulatorTest, UserPagesAreServedUnderTheWebBase)
{
    for (const auto& user : twitter::EmulatedUserTable::getUsers())
    {
        const auto page = client.send (client.makeRequest (HttpMethod::get, "/" + user.screenName));
        EXPECT_EQ (page.status, 200) << user.screenName;
        EXPECT_NE (page.body.find ("@" + user.screenName), std::string::npos) << page.body;
    }

    EXPECT_EQ (client.send (client.makeRequest (HttpMethod::get, "/nobody_here_at_all")).status, 404);
}

// Each refusal has a control request, the same but for the one fault, that is accepted.
TEST_F (TwitterEmulatorTest, ABadSignatureIsRefusedInEachDialect)
{
    ASSERT_TRUE (client.authorize());

    for (const std::string path : {v2AccountPath, v1AccountPath})
    {
        EXPECT_EQ (client.signAndSend (client.makeRequest (HttpMethod::get, path)).status, 200);

        auto request = client.makeRequest (HttpMethod::get, path);
        client.signer.sign (request);
        request.url += path.find ('?') == std::string::npos ? "?count=1" : "&count=1"; // not what was signed
        expectRefused (client.send (request), path);

        auto forger = client.signer;
        forger.setTokenSecret (client.signer.getTokenSecret() + "x");
        request = client.makeRequest (HttpMethod::get, path);
        forger.sign (request);
        expectRefused (client.send (request), path);
    }
}

TEST_F (TwitterEmulatorTest, ARepeatedNonceIsRefused)
{
    ASSERT_TRUE (client.authorize());

    for (const std::string path : {v2AccountPath, v1AccountPath})
    {
        auto request = client.makeRequest (HttpMethod::get, path);
        request.authorization = client.signer.createAuthorizationHeader (
            request, {}, twitter::OAuthSigner::generateNonce(), std::to_string (std::time (nullptr)));

        EXPECT_EQ (client.send (request).status, 200);
        expectRefused (client.send (request), path);
    }
}

TEST_F (TwitterEmulatorTest, ATimestampMoreThanFiveMinutesOffIsRefused)
{
    ASSERT_TRUE (client.authorize());
    const auto now = static_cast<long long> (std::time (nullptr));

    for (const std::string path : {v2AccountPath, v1AccountPath})
    {
        const auto sendAt = [&] (long long timestamp)
        {
            auto request = client.makeRequest (HttpMethod::get, path);
            request.authorization = client.signer.createAuthorizationHeader (
                request, {}, twitter::OAuthSigner::generateNonce(), std::to_string (timestamp));
            return client.send (request);
        };

        EXPECT_EQ (sendAt (now - 60).status, 200);
        EXPECT_EQ (sendAt (now + 60).status, 200);
        expectRefused (sendAt (now - 10 * 60), path);
        expectRefused (sendAt (now + 10 * 60), path);
    }
}

TEST_F (TwitterEmulatorTest, AnUnknownTokenIsRefused)
{
    ASSERT_TRUE (client.authorize());

    for (const std::string path : {v2AccountPath, v1AccountPath})
    {
        EXPECT_EQ (client.signAndSend (client.makeRequest (HttpMethod::get, path)).status, 200);

        auto stranger = client.signer;
        stranger.setTokenKey (client.userId + "-notissued");
        auto request = client.makeRequest (HttpMethod::get, path);
        stranger.sign (request);
        expectRefused (client.send (request), path);
    }

    // A request token is no access token.
    auto early = client.signer;
    const auto reply =
        client.signAndSend (client.makeRequest (HttpMethod::post, "/oauth/request_token"), {"oob", false});
    early.setTokenKey (test::findFirst (reply.body, "oauth_token=([^&]+)"));
    early.setTokenSecret (test::findFirst (reply.body, "oauth_token_secret=([^&]+)"));
    auto request = client.makeRequest (HttpMethod::get, v2AccountPath);
    early.sign (request);
    expectRefused (client.send (request), v2AccountPath);
}

TEST_F (TwitterEmulatorTest, ARequestTokenNeedsACallback)
{
    const auto request = client.makeRequest (HttpMethod::post, "/oauth/request_token");
    expectRefused (client.signAndSend (request), "/oauth/request_token");
    EXPECT_EQ (client.signAndSend (request, {"oob", false}).status, 200);
}

TEST_F (TwitterEmulatorTest, AnotherApplicationsKeysAreRefused)
{
    client.signer.setConsumerKey (emulator.getConsumerKey() + "x");
    expectRefused (
        client.signAndSend (client.makeRequest (HttpMethod::post, "/oauth/request_token"), {"oob", false}),
        "/oauth/request_token");
}

TEST (TwitterEmulatorKeys, GivenKeysAreUsedAndOthersAreRandom)
{
    TwitterEmulatorOptions options;
    options.consumerKey = "given-key";
    options.consumerSecret = "given-secret";
    const TwitterEmulator given (options);
    const TwitterEmulator first{TwitterEmulatorOptions()}, second{TwitterEmulatorOptions()};

    EXPECT_EQ (given.getConsumerKey(), "given-key");
    EXPECT_EQ (given.getConsumerSecret(), "given-secret");
    EXPECT_GE (first.getConsumerSecret().size(), 32u);
    EXPECT_NE (first.getConsumerKey(), second.getConsumerKey());
    EXPECT_NE (first.getConsumerSecret(), second.getConsumerSecret());
}

/** A plain TCP connection to the emulator, to see what happens on one connection. */
class RawConnection final
{
public:
    explicit RawConnection (int port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons (static_cast<uint16_t> (port));
        address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);

        if (connect (socketFd, reinterpret_cast<sockaddr*> (&address), sizeof (address)) != 0)
            close();
    }

    ~RawConnection() { close(); }

    bool isOpen() const noexcept { return socketFd >= 0; }

    /** Sends a GET without closing, then reads one whole reply (headers and
        the body its length announces); the status, or 0 when the connection
        ended before a whole reply came. */
    int get (const std::string& path)
    {
        const auto request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

        if (send (socketFd, request.data(), request.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t> (request.size()))
            return 0;

        std::string reply;
        size_t headerEnd = std::string::npos;

        while ((headerEnd = reply.find ("\r\n\r\n")) == std::string::npos)
            if (! receiveMore (reply))
                return 0;

        const auto lengthAt = reply.find ("Content-Length: ");

        if (lengthAt == std::string::npos || lengthAt > headerEnd)
            return 0;

        const auto wanted = headerEnd + 4 + std::stoul (reply.substr (lengthAt + 16));

        while (reply.size() < wanted)
            if (! receiveMore (reply))
                return 0;

        return reply.size() == wanted && reply.rfind ("HTTP/1.1 ", 0) == 0 ? std::stoi (reply.substr (9, 3))
                                                                           : 0;
    }

private:
    bool receiveMore (std::string& reply)
    {
        char buffer[4096];
        const auto received = recv (socketFd, buffer, sizeof (buffer), 0);

        if (received <= 0)
            return false;

        reply.append (buffer, static_cast<size_t> (received));
        return true;
    }

    void close()
    {
        if (socketFd >= 0)
            ::close (socketFd);

        socketFd = -1;
    }

    int socketFd = socket (AF_INET, SOCK_STREAM, 0);
};

// As the real service does: a client that asks page after page keeps its
// connection instead of setting up a new one for each.
TEST_F (TwitterEmulatorTest, OneConnectionServesRequestAfterRequest)
{
    RawConnection connection (emulator.getPort());
    ASSERT_TRUE (connection.isOpen());

    for (const auto& user : twitter::EmulatedUserTable::getUsers())
        EXPECT_EQ (connection.get ("/" + user.screenName), 200) << user.screenName;

    EXPECT_EQ (connection.get ("/nobody_here_at_all"), 404);
}

TEST (TwitterEmulatorPort, AGivenPortIsUsedAndABusyOneIsReported)
{
    TwitterEmulator first{TwitterEmulatorOptions()};
    std::string error;
    ASSERT_TRUE (first.start (error)) << error;

    TwitterEmulatorOptions options;
    options.port = first.getPort();
    TwitterEmulator second (options);
    EXPECT_FALSE (second.start (error));
    EXPECT_NE (error.find (std::to_string (first.getPort())), std::string::npos) << error;

    first.stop();
    EXPECT_TRUE (second.start (error)) << error;
    EXPECT_EQ (second.getApiBaseUrl(), "http://127.0.0.1:" + std::to_string (options.port));
}
} // namespace

namespace
{
// The same flow signed by a second implementation, so that the emulator's
// check does not merely agree with the client's own signer.
TEST (TwitterEmulatorIndependentClient, AcceptsTheFlowSignedByOauthlib)
{
    TwitterEmulator emulator{TwitterEmulatorOptions()};
    std::string error;
    ASSERT_TRUE (emulator.start (error)) << error;

    const auto script = juce::File (TOLMVESK_TEST_FIXTURES_DIR)
                            .getSiblingFile ("twitter")
                            .getChildFile ("oauthlib_pin_client.py");
    juce::ChildProcess client;
    ASSERT_TRUE (client.start (juce::StringArray{"/usr/bin/python3", script.getFullPathName(),
                                                 emulator.getApiBaseUrl(), emulator.getConsumerKey(),
                                                 emulator.getConsumerSecret()}));
    const auto output = client.readAllProcessOutput();
    ASSERT_TRUE (client.waitForProcessToFinish (30000)) << output;

    juce::var result;
    ASSERT_TRUE (juce::JSON::parse (output, result).wasOk()) << output;
    const auto& musician = twitter::EmulatedUserTable::getMusician();

    for (const auto* step :
         {"request_token", "authorize_page", "pin_page", "access_token", "v2_account", "v1_account"})
        EXPECT_EQ (static_cast<int> (result["steps"][step]), 200) << step << ": " << output;

    EXPECT_EQ (result["screen_name"].toString().toStdString(), musician.screenName);
    EXPECT_EQ (result["v2_username"].toString().toStdString(), musician.screenName);
    EXPECT_EQ (result["v1_screen_name"].toString().toStdString(), musician.screenName);
}
} // namespace
