#include "twitter/TwitterRateLimit.h"
#include "support/TemporaryFolder.h"
#include "twitter/OAuthCheckServer.h"
#include "twitter/TwitterConnection.h"

#include <gtest/gtest.h>

#include <ctime>

namespace
{
using twitter::HttpFailure;
using twitter::HttpResponse;
using twitter::TwitterRateLimit;

// The reset time the check server sends with every reply.
constexpr std::time_t serverResetTime = 1700000900;

// The local time text of a time, by the C library rather than the framework.
std::string localTimeText (std::time_t time)
{
    std::tm local{};
    localtime_r (&time, &local);
    char text[64];
    std::strftime (text, sizeof (text), "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

TEST (TwitterRateLimitTest, A429FromTheServiceSaysWhenToTryAgain)
{
    test::TemporaryFolder folder;
    test::OAuthCheckServer::Options options;
    options.consumerKey = "test-consumer-key";
    options.consumerSecret = "test-consumer-secret";
    options.tokens.set ("12345-accesstoken", "access-token-secret");
    options.cannedReplies.set ("*", "429 {\"title\": \"Too Many Requests\", \"type\": "
                                    "\"about:blank\", \"status\": 429, \"detail\": \"Too Many Requests\"}");
    test::OAuthCheckServer server{options};
    ASSERT_TRUE (server.isRunning());

    twitter::TwitterServiceSettings settings;
    settings.apiBaseUrl = server.getBaseUrl();
    settings.consumerKey = options.consumerKey;
    settings.consumerSecret = options.consumerSecret;
    twitter::TwitterConnection connection{settings};
    connection.setAccessToken ("12345-accesstoken", "access-token-secret");
    const auto response = connection.search ("#TolmVESK", 100);

    ASSERT_EQ (response.status, 429) << response.errorText;
    EXPECT_TRUE (TwitterRateLimit::isRateLimited (response));
    EXPECT_EQ (TwitterRateLimit::getResetTimeText (response).toStdString(), localTimeText (serverResetTime));
}

TEST (TwitterRateLimitTest, OnlyA429WithAPlausibleResetTimeHasOne)
{
    struct Case final
    {
        const char* name;
        long status;
        HttpFailure failure;
        const char* resetHeader; // nullptr: no header
        bool rateLimited;
        bool hasResetTime;
    };

    const Case cases[]{
        {"429 with a reset time", 429, HttpFailure::none, "1700000900", true, true},
        {"429 with spaces around it", 429, HttpFailure::none, " 1700000900 ", true, true},
        {"429 without the header", 429, HttpFailure::none, nullptr, true, false},
        {"429 with an empty header", 429, HttpFailure::none, "", true, false},
        {"429 with a date", 429, HttpFailure::none, "Sun, 13 Dec 2026 10:00:00 GMT", true, false},
        {"429 with a negative time", 429, HttpFailure::none, "-5", true, false},
        {"429 with a time too far away", 429, HttpFailure::none, "99999999999999999999", true, false},
        {"a success with the header", 200, HttpFailure::none, "1700000900", false, false},
        {"another refusal with the header", 401, HttpFailure::none, "1700000900", false, false},
        {"a failed transfer", 0, HttpFailure::timedOut, "1700000900", false, false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        HttpResponse response;
        response.status = c.status;
        response.failure = c.failure;

        if (c.resetHeader != nullptr)
            response.headers["x-rate-limit-reset"] = c.resetHeader;

        juce::Time resetTime;
        EXPECT_EQ (TwitterRateLimit::isRateLimited (response), c.rateLimited);
        EXPECT_EQ (TwitterRateLimit::getResetTime (response, resetTime), c.hasResetTime);
        EXPECT_EQ (TwitterRateLimit::getResetTimeText (response).toStdString(),
                   c.hasResetTime ? localTimeText (serverResetTime) : std::string());

        if (c.hasResetTime)
        {
            EXPECT_EQ (resetTime.toMilliseconds(), juce::int64 (serverResetTime) * 1000);
        }
    }
}
} // namespace
