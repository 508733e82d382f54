#include "twitter/TwitterReplyJudgement.h"

#include <gtest/gtest.h>

namespace
{
using twitter::HttpResponse;
using twitter::TwitterDialect;
using twitter::TwitterReplyJudgement;

HttpResponse makeResponse (long status, std::string body)
{
    HttpResponse response;
    response.status = status;
    response.body = std::move (body);
    return response;
}

TEST (TwitterReplyJudgement, ReadsUtf8RepliesAsTextAndOtherBytesOneByOne)
{
    // "Mika" in katakana: a name the service sends as UTF-8.
    const std::string katakana = "\xe3\x83\x9f\xe3\x82\xab";
    const TwitterReplyJudgement utf8 (TwitterDialect::v1_1,
                                      makeResponse (200, "{\"name\":\"" + katakana + "\"}"));
    EXPECT_TRUE (utf8.isSuccess());
    EXPECT_EQ (utf8.getReplyText(), "{\"name\":\"" + juce::String::fromUTF8 (katakana.c_str()) + "\"}");

    // A byte that starts no UTF-8 sequence is kept as the character of its number.
    const auto latin1 = TwitterReplyJudgement::toReplyText ("caf\xe9");
    ASSERT_EQ (latin1.length(), 4);
    EXPECT_EQ (latin1[3], static_cast<juce::juce_wchar> (0xe9));
}

TEST (TwitterReplyJudgement, ErrorRepliesGiveTheServicesCodeAndMessageInBothDialects)
{
    struct Case
    {
        TwitterDialect dialect;
        long status;
        std::string body;
        bool success;
        int code;
        const char* message;
    };

    const Case cases[] = {
        {TwitterDialect::v1_1, 200, R"({"id_str":"1"})", true, 0, ""},
        {TwitterDialect::v1_1, 401, R"({"errors":[{"code":32,"message":"Could not authenticate you."}]})",
         false, 32, "Could not authenticate you."},
        {TwitterDialect::v2, 200, R"({"data":{"id":"1"}})", true, 0, ""},
        {TwitterDialect::v2, 401, R"({"title":"Unauthorized","status":401,"detail":"Unauthorized"})", false,
         32, "Unauthorized"},
        {TwitterDialect::v2, 200, R"({"data":{"id":)", false, -1, ""},
        {TwitterDialect::v1_1, 200, "", false, -1, ""},
        // A failing status with a body that is no error document: the status
        // decides in today's dialect; the older one reads the body only.
        {TwitterDialect::v2, 500, R"({"message":"Internal error"})", false, 500, "Internal error"},
        {TwitterDialect::v2, 503, R"({})", false, 503, "The service answered with HTTP status 503."},
        {TwitterDialect::v2, 201, R"({"data":{"id":"1"}})", true, 0, ""},
        {TwitterDialect::v1_1, 500, R"({"message":"Internal error"})", true, 0, ""},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::to_string (c.status) + " " + c.body);
        const TwitterReplyJudgement judgement (c.dialect, makeResponse (c.status, c.body));
        EXPECT_EQ (judgement.isSuccess(), c.success);
        EXPECT_EQ (judgement.getErrorCode(), c.code);
        EXPECT_EQ (judgement.getErrorMessage(), juce::String (c.message));
    }
}

TEST (TwitterReplyJudgement, RateLimitedReplySaysWhenToTryAgain)
{
    const auto reset = juce::Time (2031, 4, 7, 12, 30, 15);
    auto limited =
        makeResponse (429, R"({"title":"Too Many Requests","status":429,"detail":"Too Many Requests"})");
    limited.headers["x-rate-limit-reset"] = std::to_string (reset.toMilliseconds() / 1000);

    const TwitterReplyJudgement judgement (TwitterDialect::v2, limited);
    EXPECT_FALSE (judgement.isSuccess());
    EXPECT_EQ (judgement.getErrorCode(), 88);
    EXPECT_EQ (judgement.getErrorMessage(), "Too Many Requests; try again after 2031-05-07 12:30:15.");

    // Without the header, or without a body the analysers understand, it still says something useful.
    const TwitterReplyJudgement bare (TwitterDialect::v1_1, makeResponse (429, "busy"));
    EXPECT_FALSE (bare.isSuccess());
    EXPECT_EQ (bare.getErrorCode(), 88);
    EXPECT_EQ (bare.getErrorMessage(), "Rate limited; try again later.");

    // A 429 whose body looks like success is still no success.
    EXPECT_FALSE (TwitterReplyJudgement (TwitterDialect::v1_1, makeResponse (429, "{}")).isSuccess());
}
} // namespace
