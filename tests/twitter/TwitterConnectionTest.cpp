#include "twitter/TwitterConnection.h"
#include "support/TemporaryFolder.h"
#include "twitter/OAuthCheckServer.h"
#include "twitter/TestCertificateAuthority.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace
{
using twitter::HttpFailure;
using twitter::HttpResponse;
using twitter::TwitterConnection;
using twitter::TwitterDialect;
using twitter::TwitterServiceSettings;

constexpr auto consumerKey = "test-consumer-key";
constexpr auto consumerSecret = "test-consumer-secret";
constexpr auto accessToken = "12345-accesstoken";
constexpr auto accessTokenSecret = "access-token-secret";
constexpr auto requestToken = "request-token";
constexpr auto requestTokenSecret = "request-token-secret";
constexpr auto pin = "7654321";
constexpr auto ownUserId = "12345";

// What the service's token endpoints and its API answer, as the server cans them.
constexpr auto requestTokenReply = "oauth_token=request-token&oauth_token_secret=request-token-secret"
                                   "&oauth_callback_confirmed=true";
constexpr auto accessTokenReply = "oauth_token=12345-accesstoken&oauth_token_secret=access-token-secret"
                                  "&user_id=12345&screen_name=musician";
constexpr auto apiReply = "{\"data\": {\"id\": \"1800000000000000001\"}}";

// Spaces, "#", "&" and Japanese text, which must arrive as they were given.
const std::string searchWord = u8"#TolmVESK FAC&001 音色";
const std::string tweetText = u8"Listen to FAC-001 \"Glass\" \u266a #TolmVESK";
constexpr auto tweetId = "1800000000000000001";

using Pairs = std::vector<std::pair<std::string, std::string>>;

const Pairs v2SearchQuery{{"query", searchWord},
                          {"max_results", "100"},
                          {"tweet.fields", "created_at,entities,author_id"},
                          {"expansions", "author_id"},
                          {"user.fields", "name,username,profile_image_url"}};

Pairs withPair (Pairs pairs, std::string name, std::string value)
{
    pairs.emplace_back (std::move (name), std::move (value));
    return pairs;
}

enum class Token
{
    access, // the request carries the access token
    none,   // the request-token request: no token, oauth_callback="oob"
    request // the access-token request: the request token and the PIN
};

enum class Body
{
    none,
    form,
    json
};

struct RequestCase final
{
    const char* name;
    TwitterDialect dialect;
    std::function<HttpResponse (TwitterConnection&)> call;
    Token token;
    const char* method; // nullptr: no request is made
    const char* path;
    Pairs query;
    Body bodyKind;
    Pairs body; // form pairs in order, or the JSON object's string members
};

HttpResponse callRequestToken (TwitterConnection& connection)
{
    std::string authorizeUrl;
    return connection.requestToken (authorizeUrl);
}

// The nine requests in both dialects, in an order that puts a GET right
// after a DELETE on the same connection.
std::vector<RequestCase> requestCases()
{
    const auto v2 = TwitterDialect::v2;
    const auto v11 = TwitterDialect::v1_1;
    const auto search = [] (TwitterConnection& c) { return c.search (searchWord, 150); };
    const auto searchOlder = [] (TwitterConnection& c)
    { return c.searchOlder (searchWord, 150, "999999999999999999"); };
    const auto post = [] (TwitterConnection& c) { return c.statusUpdate (tweetText); };
    const auto retweet = [] (TwitterConnection& c) { return c.retweetById (tweetId); };
    const auto destroy = [] (TwitterConnection& c) { return c.statusDestroyById (tweetId); };
    const auto verify = [] (TwitterConnection& c) { return c.verifyCredentials(); };
    const auto configuration = [] (TwitterConnection& c) { return c.getConfiguration(); };
    const auto access = [] (TwitterConnection& c) { return c.accessToken(); };
    const Pairs v11SearchQuery{{"q", searchWord}, {"result_type", "mixed"}, {"count", "150"}};

    return {
        {"v2 request token",
         v2,
         callRequestToken,
         Token::none,
         "POST",
         "/oauth/request_token",
         {},
         Body::none,
         {}},
        {"v2 access token", v2, access, Token::request, "POST", "/oauth/access_token", {}, Body::none, {}},
        {"v2 search",
         v2,
         search,
         Token::access,
         "GET",
         "/2/tweets/search/recent",
         v2SearchQuery,
         Body::none,
         {}},
        // until_id leaves out the id it names, so it names the one above max id.
        {"v2 older page",
         v2,
         searchOlder,
         Token::access,
         "GET",
         "/2/tweets/search/recent",
         withPair (v2SearchQuery, "until_id", "1000000000000000000"),
         Body::none,
         {}},
        {"v2 post", v2, post, Token::access, "POST", "/2/tweets", {}, Body::json, {{"text", tweetText}}},
        {"v2 retweet",
         v2,
         retweet,
         Token::access,
         "POST",
         "/2/users/12345/retweets",
         {},
         Body::json,
         {{"tweet_id", tweetId}}},
        {"v2 delete",
         v2,
         destroy,
         Token::access,
         "DELETE",
         "/2/tweets/1800000000000000001",
         {},
         Body::none,
         {}},
        {"v2 account",
         v2,
         verify,
         Token::access,
         "GET",
         "/2/users/me",
         {{"user.fields", "name,username,profile_image_url"}},
         Body::none,
         {}},
        {"v2 configuration", v2, configuration, Token::access, nullptr, nullptr, {}, Body::none, {}},

        {"v1.1 request token",
         v11,
         callRequestToken,
         Token::none,
         "POST",
         "/oauth/request_token",
         {},
         Body::none,
         {}},
        {"v1.1 access token", v11, access, Token::request, "POST", "/oauth/access_token", {}, Body::none, {}},
        {"v1.1 search",
         v11,
         search,
         Token::access,
         "GET",
         "/1.1/search/tweets.json",
         withPair (v11SearchQuery, "include_entities", "true"),
         Body::none,
         {}},
        {"v1.1 older page",
         v11,
         searchOlder,
         Token::access,
         "GET",
         "/1.1/search/tweets.json",
         withPair (withPair (v11SearchQuery, "max_id", "999999999999999999"), "include_entities", "true"),
         Body::none,
         {}},
        {"v1.1 post",
         v11,
         post,
         Token::access,
         "POST",
         "/1.1/statuses/update.json",
         {},
         Body::form,
         {{"status", tweetText}}},
        {"v1.1 retweet",
         v11,
         retweet,
         Token::access,
         "POST",
         "/1.1/statuses/retweet/1800000000000000001.json",
         {},
         Body::form,
         {{"text", "dummy"}}},
        {"v1.1 delete",
         v11,
         destroy,
         Token::access,
         "DELETE",
         "/1.1/statuses/destroy/1800000000000000001.json",
         {},
         Body::none,
         {}},
        {"v1.1 account",
         v11,
         verify,
         Token::access,
         "GET",
         "/1.1/account/verify_credentials.json",
         {},
         Body::none,
         {}},
        {"v1.1 configuration",
         v11,
         configuration,
         Token::access,
         "GET",
         "/1.1/help/configuration.json",
         {},
         Body::none,
         {}},
    };
}

std::string toStd (const juce::var& value)
{
    return value.toString().toStdString();
}

Pairs readPairs (const juce::var& array)
{
    Pairs pairs;

    for (const auto& pair : *array.getArray())
        pairs.emplace_back (toStd (pair[0]), toStd (pair[1]));

    return pairs;
}

Pairs readFormBody (const juce::var& recorded)
{
    juce::StringArray pieces;
    pieces.addTokens (recorded["body"].toString(), "&", "");
    Pairs pairs;

    for (const auto& piece : pieces)
        pairs.emplace_back (
            juce::URL::removeEscapeChars (piece.upToFirstOccurrenceOf ("=", false, false)).toStdString(),
            juce::URL::removeEscapeChars (piece.fromFirstOccurrenceOf ("=", false, false)).toStdString());

    return pairs;
}

Pairs readJsonMembers (const juce::var& recorded)
{
    Pairs pairs;

    if (auto* object = recorded["json"].getDynamicObject())
        for (const auto& member : object->getProperties())
            pairs.emplace_back (member.name.toString().toStdString(), toStd (member.value));

    return pairs;
}

TwitterServiceSettings makeSettings (const juce::String& apiBase, TwitterDialect dialect,
                                     bool withKeys = true)
{
    TwitterServiceSettings settings;
    settings.apiBaseUrl = apiBase;
    settings.dialect = dialect;

    if (withKeys)
    {
        settings.consumerKey = consumerKey;
        settings.consumerSecret = consumerSecret;
    }

    return settings;
}

// Every request goes through the real libcurl transport to a server that
// records it and checks its signature with oauthlib.
class TwitterConnectionTest : public ::testing::Test
{
protected:
    static test::OAuthCheckServer::Options serverOptions (const juce::File& recordFile,
                                                          const juce::String& apiAnswer)
    {
        test::OAuthCheckServer::Options options;
        options.consumerKey = consumerKey;
        options.consumerSecret = consumerSecret;
        options.tokens.set (accessToken, accessTokenSecret);
        options.tokens.set (requestToken, requestTokenSecret);
        options.recordFile = recordFile;
        options.cannedReplies.set ("/oauth/request_token", juce::String ("200 ") + requestTokenReply);
        options.cannedReplies.set ("/oauth/access_token", juce::String ("200 ") + accessTokenReply);
        options.cannedReplies.set ("*", apiAnswer);
        return options;
    }

    void SetUp() override { ASSERT_TRUE (server.isRunning()); }

    static void prepareToken (TwitterConnection& connection, Token token)
    {
        if (token == Token::request)
        {
            connection.setAccessToken (requestToken, requestTokenSecret);
            connection.getSigner().setVerifier (pin);
        }
        else
        {
            connection.setAccessToken (accessToken, accessTokenSecret);
        }
    }

    test::TemporaryFolder folder;
    test::OAuthCheckServer server{
        serverOptions (folder.getChildFile ("requests.jsonl"), juce::String ("200 ") + apiReply)};
};

void expectOAuthParameters (const juce::var& oauth, Token token)
{
    EXPECT_EQ (toStd (oauth["oauth_consumer_key"]), consumerKey);
    EXPECT_EQ (toStd (oauth["oauth_token"]),
               token == Token::none ? "" : (token == Token::request ? requestToken : accessToken));
    // The PIN flow: "oob" only when asking for the request token, the PIN only
    // when exchanging it, though the signer still holds it afterwards.
    EXPECT_EQ (toStd (oauth["oauth_callback"]), token == Token::none ? "oob" : "");
    EXPECT_EQ (toStd (oauth["oauth_verifier"]), token == Token::request ? pin : "");
}

TEST_F (TwitterConnectionTest, EachRequestOfBothDialectsArrivesAsTheServiceExpectsIt)
{
    TwitterConnection connection{makeSettings (server.getBaseUrl(), TwitterDialect::v2)};
    connection.setUserId (ownUserId);

    for (const auto& c : requestCases())
    {
        SCOPED_TRACE (c.name);
        connection.setSettings (makeSettings (server.getBaseUrl(), c.dialect));
        prepareToken (connection, c.token);
        const auto recordedBefore = server.readRecordedRequests().size();
        const auto response = c.call (connection);
        const auto recorded = server.readRecordedRequests();
        ASSERT_EQ (response.failure, HttpFailure::none) << response.errorText;

        if (c.method == nullptr)
        {
            EXPECT_EQ (recorded.size(), recordedBefore);
            continue;
        }

        ASSERT_EQ (recorded.size(), recordedBefore + 1);
        const auto& request = recorded.getReference (recordedBefore);
        EXPECT_TRUE (static_cast<bool> (request["valid"])) << "signature refused";
        EXPECT_EQ (response.status, 200);
        EXPECT_EQ (toStd (request["method"]), c.method);
        EXPECT_EQ (toStd (request["path"]), c.path);
        EXPECT_EQ (readPairs (request["query"]), c.query);
        expectOAuthParameters (request["oauth"], c.token);

        switch (c.bodyKind)
        {
        case Body::none:
            EXPECT_EQ (toStd (request["body"]), "");
            break;
        case Body::form:
            EXPECT_EQ (toStd (request["content_type"]), "application/x-www-form-urlencoded");
            EXPECT_EQ (readFormBody (request), c.body);
            break;
        case Body::json:
            EXPECT_EQ (toStd (request["content_type"]), "application/json");
            EXPECT_EQ (readJsonMembers (request), c.body);
            break;
        }

        if (c.token == Token::access)
        {
            EXPECT_EQ (response.body, apiReply);
        }
    }
}

TEST_F (TwitterConnectionTest, ThePinFlowKeepsTheTokensItsRepliesCarry)
{
    for (const auto dialect : {TwitterDialect::v2, TwitterDialect::v1_1})
    {
        SCOPED_TRACE (TwitterServiceSettings::getDialectName (dialect));
        TwitterConnection connection{makeSettings (server.getBaseUrl(), dialect)};
        connection.setAccessToken ("an-old-token", "an-old-secret");

        std::string authorizeUrl;
        connection.requestToken (authorizeUrl);
        EXPECT_EQ (authorizeUrl,
                   (server.getBaseUrl() + "/oauth/authorize?oauth_token=request-token").toStdString());
        EXPECT_EQ (connection.getSigner().getTokenKey(), requestToken);
        EXPECT_EQ (connection.getSigner().getTokenSecret(), requestTokenSecret);

        connection.getSigner().setVerifier (pin);
        connection.accessToken();
        EXPECT_EQ (connection.getSigner().getTokenKey(), accessToken);
        EXPECT_EQ (connection.getSigner().getTokenSecret(), accessTokenSecret);
        EXPECT_EQ (connection.getUserId(), ownUserId);
        EXPECT_EQ (connection.getScreenName(), "musician");

        // The first request with the access token is signed with it, and accepted.
        const auto recordedBefore = server.readRecordedRequests().size();
        connection.verifyCredentials();
        const auto recorded = server.readRecordedRequests();
        ASSERT_EQ (recorded.size(), recordedBefore + 1);
        EXPECT_TRUE (static_cast<bool> (recorded.getLast()["valid"]));
    }
}

TEST_F (TwitterConnectionTest, V2ConfigurationCountsEveryUrlAs23CharactersWithoutARequest)
{
    TwitterConnection connection{makeSettings (server.getBaseUrl(), TwitterDialect::v2)};
    const auto response = connection.getConfiguration();
    const auto document = juce::JSON::parse (juce::String (response.body));

    EXPECT_TRUE (response.isComplete());
    EXPECT_EQ (response.status, 200);
    EXPECT_EQ (static_cast<int> (document["short_url_length"]), 23);
    EXPECT_EQ (static_cast<int> (document["short_url_length_https"]), 23);
    EXPECT_TRUE (server.readRecordedRequests().isEmpty());
}

TEST_F (TwitterConnectionTest, WithoutConsumerKeysNoRequestIsMade)
{
    for (const auto& c : requestCases())
    {
        SCOPED_TRACE (c.name);

        for (const auto& [key, secret] :
             {std::pair{"", ""}, std::pair{consumerKey, ""}, std::pair{"", consumerSecret}})
        {
            auto settings = makeSettings (server.getBaseUrl(), c.dialect);
            settings.consumerKey = key;
            settings.consumerSecret = secret;
            TwitterConnection connection{settings};
            connection.setUserId (ownUserId);
            prepareToken (connection, c.token);

            const auto response = c.call (connection);
            EXPECT_EQ (response.failure, HttpFailure::notSent);
            EXPECT_EQ (response.errorText, TwitterConnection::missingKeysMessage);
            EXPECT_FALSE (response.isComplete());
        }
    }

    EXPECT_TRUE (server.readRecordedRequests().isEmpty());
}

TEST_F (TwitterConnectionTest, RequestsWithoutTheirInputAreNotMade)
{
    using Call = std::function<HttpResponse (TwitterConnection&)>;
    const std::vector<std::pair<const char*, Call>> calls{
        {"post of no text", [] (TwitterConnection& c) { return c.statusUpdate (""); }},
        {"retweet of no id", [] (TwitterConnection& c) { return c.retweetById (""); }},
        {"deletion of no id", [] (TwitterConnection& c) { return c.statusDestroyById (""); }},
    };

    for (const auto dialect : {TwitterDialect::v2, TwitterDialect::v1_1})
    {
        TwitterConnection connection{makeSettings (server.getBaseUrl(), dialect)};
        connection.setUserId (ownUserId);
        prepareToken (connection, Token::access);

        for (const auto& [name, call] : calls)
        {
            SCOPED_TRACE (name);
            const auto response = call (connection);
            EXPECT_EQ (response.failure, HttpFailure::notSent);
            EXPECT_FALSE (response.errorText.empty());
        }
    }

    // A v2 retweet names the account's own user id in its path.
    TwitterConnection withoutUserId{makeSettings (server.getBaseUrl(), TwitterDialect::v2)};
    prepareToken (withoutUserId, Token::access);
    EXPECT_EQ (withoutUserId.retweetById (tweetId).failure, HttpFailure::notSent);

    EXPECT_TRUE (server.readRecordedRequests().isEmpty());
}

TEST (TwitterConnectionApiBaseTest, ATrailingSlashOfTheApiBaseIsNotDoubled)
{
    test::TemporaryFolder folder;
    test::OAuthCheckServer server{[&folder]
                                  {
                                      test::OAuthCheckServer::Options options;
                                      options.consumerKey = consumerKey;
                                      options.consumerSecret = consumerSecret;
                                      options.tokens.set (accessToken, accessTokenSecret);
                                      options.recordFile = folder.getChildFile ("requests.jsonl");
                                      return options;
                                  }()};
    ASSERT_TRUE (server.isRunning());

    TwitterConnection connection{makeSettings (server.getBaseUrl() + "/", TwitterDialect::v2)};
    connection.setAccessToken (accessToken, accessTokenSecret);
    connection.verifyCredentials();
    const auto recorded = server.readRecordedRequests();

    ASSERT_EQ (recorded.size(), 1);
    EXPECT_EQ (toStd (recorded.getFirst()["path"]), "/2/users/me");
    EXPECT_TRUE (static_cast<bool> (recorded.getFirst()["valid"]));
}

// The settings' CA file is the one the transport trusts, and new settings
// naming another file take effect at once.
TEST (TwitterConnectionTlsTest, TheSettingsCaFileDecidesWhichServerIsTrusted)
{
    test::TemporaryFolder folder;
    test::TestCertificateAuthority authority{folder.get()};
    ASSERT_TRUE (authority.isValid());
    ASSERT_TRUE (authority.makeServerCertificate ("localhost", "IP:127.0.0.1"));

    test::OAuthCheckServer::Options options;
    options.consumerKey = consumerKey;
    options.consumerSecret = consumerSecret;
    options.tokens.set (accessToken, accessTokenSecret);
    options.tlsCertificate = authority.getServerCertificate ("localhost");
    options.tlsKey = authority.getServerKey ("localhost");
    test::OAuthCheckServer server{options};
    ASSERT_TRUE (server.isRunning());

    auto settings = makeSettings (server.getBaseUrl(), TwitterDialect::v2);
    TwitterConnection connection{settings};
    connection.setAccessToken (accessToken, accessTokenSecret);
    EXPECT_EQ (connection.verifyCredentials().failure, HttpFailure::tls);

    settings.caFile = authority.getCertificate().getFullPathName();
    connection.setSettings (settings);
    const auto trusted = connection.verifyCredentials();
    EXPECT_EQ (trusted.failure, HttpFailure::none) << trusted.errorText;
    EXPECT_EQ (trusted.status, 200);

    settings.caFile = {};
    connection.setSettings (settings);
    EXPECT_EQ (connection.verifyCredentials().failure, HttpFailure::tls);
}
} // namespace
