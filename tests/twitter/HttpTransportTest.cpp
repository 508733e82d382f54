#include "twitter/HttpTransport.h"
#include "support/RefusingPort.h"
#include "support/TemporaryFolder.h"
#include "twitter/OAuthCheckServer.h"
#include "twitter/OAuthSigner.h"
#include "twitter/TestCertificateAuthority.h"
#include "twitter/TwitterResultCode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <thread>

namespace
{
using twitter::HttpBodyKind;
using twitter::HttpFailure;
using twitter::HttpMethod;
using twitter::HttpRequest;
using twitter::HttpResponse;
using twitter::HttpTransport;
using twitter::OAuthParameters;
using twitter::OAuthSigner;

constexpr auto consumerKey = "test-consumer-key";
constexpr auto consumerSecret = "test-consumer-secret";
constexpr auto accessToken = "12345-accesstoken";
constexpr auto accessTokenSecret = "access-token-secret";

test::OAuthCheckServer::Options serverOptions()
{
    test::OAuthCheckServer::Options options;
    options.consumerKey = consumerKey;
    options.consumerSecret = consumerSecret;
    options.tokens.set (accessToken, accessTokenSecret);
    options.tokens.set ("request-token", "request-token-secret");
    return options;
}

juce::var parse (const HttpResponse& response)
{
    return juce::JSON::parse (
        juce::String::fromUTF8 (response.body.data(), static_cast<int> (response.body.size())));
}

// Every request goes through the real libcurl transport to a server that
// checks its signature with oauthlib.
class HttpTransportOAuthTest : public ::testing::Test
{
protected:
    HttpTransportOAuthTest()
    {
        signer.setConsumerKey (consumerKey);
        signer.setConsumerSecret (consumerSecret);
        signer.setTokenKey (accessToken);
        signer.setTokenSecret (accessTokenSecret);
    }

    void SetUp() override { ASSERT_TRUE (server.isRunning()); }

    HttpRequest makeRequest (HttpMethod method, const std::string& path,
                             HttpBodyKind kind = HttpBodyKind::none, std::string body = {})
    {
        return {method,
                (server.getBaseUrl() + juce::String::fromUTF8 (path.c_str())).toStdString(),
                kind,
                std::move (body),
                {}};
    }

    HttpResponse signAndSend (HttpRequest request, const OAuthSigner::Extras& extras = OAuthSigner::Extras())
    {
        EXPECT_TRUE (signer.sign (request, extras));
        return transport.perform (request);
    }

    test::OAuthCheckServer server{serverOptions()};
    OAuthSigner signer;
    HttpTransport transport;
};

TEST_F (HttpTransportOAuthTest, SignedRequestsOfEveryKindAreAccepted)
{
    const auto query = "/2/tweets/search/recent?query=" +
                       OAuthParameters::percentEncode ("#TolmVESK [FAC 001] \xE3\x81\x82&") +
                       "&max_results=100&tweet.fields=created_at%2Centities";
    const std::string longText (6000, 'x');

    struct Case
    {
        HttpRequest request;
        const char* method;
        const char* contentType;
    };

    const Case cases[] = {
        {makeRequest (HttpMethod::get, query), "GET", ""},
        {makeRequest (HttpMethod::post, "/1.1/statuses/update.json", HttpBodyKind::form,
                      "status=" + OAuthParameters::percentEncode (
                                      "Hello Ladies + Gentlemen, a signed OAuth request!")),
         "POST", "application/x-www-form-urlencoded"},
        {makeRequest (HttpMethod::post, "/1.1/statuses/update.json?include_entities=true", HttpBodyKind::form,
                      "status=" + longText),
         "POST", "application/x-www-form-urlencoded"},
        {makeRequest (HttpMethod::post, "/2/tweets", HttpBodyKind::json, "{\"text\": \"a=b&c + d\"}"), "POST",
         "application/json"},
        {makeRequest (HttpMethod::del, "/2/tweets/1234567890"), "DELETE", ""},
        {makeRequest (HttpMethod::del, "/2/lists/1/members", HttpBodyKind::json, "{\"user_id\": \"2\"}"),
         "DELETE", "application/json"},
        {makeRequest (HttpMethod::get, "/2/users/me?user.fields=profile_image_url"), "GET", ""},
        {makeRequest (HttpMethod::post, "/2/users/12345/retweets", HttpBodyKind::json,
                      "{\"tweet_id\": \"1\"}"),
         "POST", "application/json"},
    };

    // Back to back, well within one second: each needs its own nonce, which the server checks.
    for (const auto& c : cases)
    {
        const auto response = signAndSend (c.request);
        ASSERT_EQ (response.resultCode, twitter::TwitterResultNoError) << response.errorText;
        EXPECT_EQ (response.status, 200) << c.request.url << "\n" << response.body;

        const auto reply = parse (response);
        EXPECT_EQ (reply["method"].toString(), c.method) << c.request.url;
        EXPECT_EQ (reply["body"].toString().toStdString(), c.request.body);
        EXPECT_EQ (reply["content_type"].toString(), c.contentType);
        EXPECT_EQ (response.getHeader ("x-rate-limit-reset"), "1700000900");
    }
}

TEST_F (HttpTransportOAuthTest, TheTokenRequestsCarryCallbackAndVerifier)
{
    signer.setTokenKey ({});
    signer.setTokenSecret ({});
    OAuthSigner::Extras callback;
    callback.callback = "oob";

    const auto requestToken = signAndSend (makeRequest (HttpMethod::post, "/oauth/request_token"), callback);
    EXPECT_EQ (requestToken.status, 200) << requestToken.body;
    EXPECT_EQ (parse (requestToken)["oauth"]["oauth_callback"].toString(), "oob");
    EXPECT_FALSE (parse (requestToken)["oauth"].hasProperty ("oauth_token"));

    signer.setTokenKey ("request-token");
    signer.setTokenSecret ("request-token-secret");
    signer.setVerifier ("7654321");
    OAuthSigner::Extras verifier;
    verifier.withVerifier = true;

    const auto accessTokenReply =
        signAndSend (makeRequest (HttpMethod::post, "/oauth/access_token"), verifier);
    EXPECT_EQ (accessTokenReply.status, 200) << accessTokenReply.body;
    EXPECT_EQ (parse (accessTokenReply)["oauth"]["oauth_verifier"].toString(), "7654321");
}

TEST_F (HttpTransportOAuthTest, TamperedOrReplayedRequestsAreRefused)
{
    // The honest request is accepted once; sent again, its nonce repeats.
    auto request =
        makeRequest (HttpMethod::post, "/1.1/statuses/update.json", HttpBodyKind::form, "status=signed");
    ASSERT_TRUE (signer.sign (request));
    EXPECT_EQ (transport.perform (request).status, 200);
    EXPECT_EQ (transport.perform (request).status, 401);

    ASSERT_TRUE (signer.sign (request));
    auto tampered = request;
    tampered.body = "status=changed";
    EXPECT_EQ (transport.perform (tampered).status, 401);

    signer.setConsumerSecret ("not-the-secret");
    const auto wrongSecret = signAndSend (makeRequest (HttpMethod::get, "/2/users/me"));
    EXPECT_EQ (wrongSecret.status, 401);
    EXPECT_EQ (wrongSecret.resultCode,
               twitter::TwitterResultNoError); // a completed transfer, whatever the status
    EXPECT_EQ (parse (wrongSecret)["title"].toString(), "Unauthorized");
}

// A server that accepts connections and never answers.
class SilentServer final
{
public:
    SilentServer() { listening = socket.createListener (0, "127.0.0.1"); }

    bool isListening() const noexcept { return listening; }
    std::string getUrl() const
    {
        return "http://127.0.0.1:" + std::to_string (socket.getBoundPort()) + "/2/users/me";
    }

private:
    juce::StreamingSocket socket;
    bool listening = false;
};

// A server that answers one connection's request with the given bytes, as they stand.
class CannedReplyServer final
{
public:
    explicit CannedReplyServer (std::string replyToSend)
        : reply (std::move (replyToSend))
    {
        if (socket.createListener (0, "127.0.0.1"))
            server = std::thread ([this] { answerOne(); });
    }

    ~CannedReplyServer()
    {
        if (server.joinable())
            server.join();
    }

    std::string getUrl() const
    {
        return "http://127.0.0.1:" + std::to_string (socket.getBoundPort()) + "/2/users/me";
    }

private:
    void answerOne()
    {
        const std::unique_ptr<juce::StreamingSocket> connection (socket.waitForNextConnection());

        if (connection == nullptr)
            return;

        std::string request;
        char buffer[4096];

        while (request.find ("\r\n\r\n") == std::string::npos)
        {
            // A read that does not block returns nothing while nothing has
            // come: the request is waited for first, within a generous bound.
            if (connection->waitUntilReady (true, 30000) != 1)
                return;

            const auto numRead = connection->read (buffer, sizeof (buffer), false);

            if (numRead <= 0)
                return;

            request.append (buffer, static_cast<size_t> (numRead));
        }

        connection->write (reply.data(), static_cast<int> (reply.size()));
    }

    const std::string reply;
    juce::StreamingSocket socket;
    std::thread server;
};

TEST (HttpTransportReply, HeaderNamesAreFoldedAndValuesTrimmedTheLastRepeatWinning)
{
    CannedReplyServer server ("HTTP/1.1 200 OK\r\n"
                              "Content-Length: 2\r\n"
                              "X-Rate-Limit-Reset:   1700000900  \r\n"
                              "X-Repeated: first\r\n"
                              "x-REPEATED: second\r\n"
                              "X-Colons: a: b:c\r\n"
                              "X-Empty:\r\n"
                              "X-Blank: \t \r\n"
                              "Connection: close\r\n"
                              "\r\n"
                              "ok");
    HttpTransport transport;
    const auto response = transport.perform ({HttpMethod::get, server.getUrl(), HttpBodyKind::none, {}, {}});

    ASSERT_EQ (response.resultCode, twitter::TwitterResultNoError) << response.errorText;
    EXPECT_EQ (response.body, "ok");

    const std::map<std::string, std::string> expected{
        {"content-length", "2"},  {"x-rate-limit-reset", "1700000900"},
        {"x-repeated", "second"}, {"x-colons", "a: b:c"},
        {"x-empty", ""},          {"x-blank", ""},
        {"connection", "close"},
    };
    EXPECT_EQ (response.headers, expected);
}

TEST (HttpTransportFailure, AServerThatNeverAnswersEndsAtTheFiveSecondBound)
{
    SilentServer server;
    ASSERT_TRUE (server.isListening());
    HttpTransport transport;

    const auto started = std::chrono::steady_clock::now();
    const auto response = transport.perform ({HttpMethod::get, server.getUrl(), HttpBodyKind::none, {}, {}});
    const auto elapsed = std::chrono::steady_clock::now() - started;

    EXPECT_EQ (response.failure, HttpFailure::timedOut) << response.errorText;
    EXPECT_EQ (response.resultCode, twitter::TwitterResultNetworkError);
    EXPECT_NE (response.errorText.find ("timed out"), std::string::npos) << response.errorText;
    EXPECT_GE (elapsed, std::chrono::milliseconds (HttpTransport::requestTimeoutMs - 100));
}

TEST (HttpTransportFailure, CancellingFromAnotherThreadEndsTheRequest)
{
    SilentServer server;
    ASSERT_TRUE (server.isListening());
    HttpTransport transport;
    HttpResponse response;

    std::thread worker (
        [&] {
            response = transport.perform ({HttpMethod::get, server.getUrl(), HttpBodyKind::none, {}, {}});
        });
    transport.cancel(); // before or during the transfer: it ends cancelled either way
    worker.join();

    EXPECT_EQ (response.failure, HttpFailure::cancelled) << response.errorText;
    EXPECT_EQ (response.resultCode, twitter::TwitterResultNetworkError);

    transport.resetCancellation();
    const test::RefusingPort closed;
    const auto refusedUrl = closed.getUrl ("/").toStdString();

    const auto refused = transport.perform ({HttpMethod::get, refusedUrl, HttpBodyKind::none, {}, {}});
    EXPECT_EQ (refused.failure, HttpFailure::other) << refused.errorText;
    EXPECT_EQ (refused.resultCode, twitter::TwitterResultNetworkError);
    EXPECT_FALSE (refused.errorText.empty());
}

// The authority and its certificates are made once for the suite: making keys takes a while.
class HttpTransportTlsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<test::TemporaryFolder>();
        authority = std::make_unique<test::TestCertificateAuthority> (folder->get());
        certificatesMade = authority->isValid() &&
                           authority->makeServerCertificate ("localhost", "IP:127.0.0.1,DNS:localhost") &&
                           authority->makeServerCertificate ("elsewhere", "DNS:elsewhere.example");
    }

    static void TearDownTestSuite()
    {
        authority.reset();
        folder.reset();
    }

    void SetUp() override { ASSERT_TRUE (certificatesMade); }

    std::unique_ptr<test::OAuthCheckServer> startServer (const juce::String& certificateName)
    {
        auto options = serverOptions();
        options.tlsCertificate = authority->getServerCertificate (certificateName);
        options.tlsKey = authority->getServerKey (certificateName);
        auto server = std::make_unique<test::OAuthCheckServer> (options);
        EXPECT_TRUE (server->isRunning());
        return server;
    }

    HttpResponse signAndSend (HttpTransport& transport, const test::OAuthCheckServer& server)
    {
        HttpRequest request{
            HttpMethod::get, (server.getBaseUrl() + "/2/users/me").toStdString(), HttpBodyKind::none, {}, {}};
        OAuthSigner signer;
        signer.setConsumerKey (consumerKey);
        signer.setConsumerSecret (consumerSecret);
        EXPECT_TRUE (signer.sign (request));
        return transport.perform (request);
    }

    static inline std::unique_ptr<test::TemporaryFolder> folder;
    static inline std::unique_ptr<test::TestCertificateAuthority> authority;
    static inline bool certificatesMade = false;
};

TEST_F (HttpTransportTlsTest, TheGivenAuthorityIsTrusted)
{
    const auto server = startServer ("localhost");
    HttpTransport transport (authority->getCertificate().getFullPathName().toStdString());

    const auto response = signAndSend (transport, *server);

    EXPECT_EQ (response.failure, HttpFailure::none) << response.errorText;
    EXPECT_EQ (response.status, 200) << response.body;
}

TEST_F (HttpTransportTlsTest, AnUntrustedCertificateIsAFailedTransfer)
{
    const auto server = startServer ("localhost");
    HttpTransport transport;

    const auto response = signAndSend (transport, *server);

    EXPECT_EQ (response.failure, HttpFailure::tls) << response.errorText;
    EXPECT_EQ (response.resultCode, twitter::TwitterResultNetworkError);
    EXPECT_EQ (response.status, 0);
    EXPECT_TRUE (response.body.empty());
}

TEST_F (HttpTransportTlsTest, ACertificateForAnotherHostIsRefused)
{
    const auto server = startServer ("elsewhere");
    HttpTransport transport (authority->getCertificate().getFullPathName().toStdString());

    const auto response = signAndSend (transport, *server);

    EXPECT_EQ (response.failure, HttpFailure::tls) << response.errorText;
    EXPECT_EQ (response.resultCode, twitter::TwitterResultNetworkError);
}
} // namespace
