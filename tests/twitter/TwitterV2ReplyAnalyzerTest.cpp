// Reply, tweet and search analysis of API 2, on replies shaped as the service
// sends them: each must give the records and error codes API 1.1 gives.

#include "twitter/TwitterV2ReplyAnalyzer.h"
#include "twitter/TweetV2JsonAnalyzer.h"
#include "twitter/TwitterJson.h"
#include "twitter/TwitterV2SearchResultAnalyzer.h"

#include <gtest/gtest.h>

namespace
{
using namespace twitter;

// Three tweets, newest first: one with hashtags and URLs, one without
// entities, one whose author the reply could not include (a partial error).
const char* const searchReply = R"({
  "data": [
    {"id": "1602321234567890123", "author_id": "12345", "created_at": "2026-12-13T08:31:49.000Z",
     "edit_history_tweet_ids": ["1602321234567890123"],
     "text": "Glass Pad [FAC 012] #TolmVeskLibrarian #synth https://t.co/aaa https://t.co/bbb",
     "entities": {
       "hashtags": [{"start": 20, "end": 38, "tag": "TolmVeskLibrarian"}, {"start": 39, "end": 45, "tag": "synth"}],
       "urls": [{"start": 46, "end": 69, "url": "https://t.co/aaa", "expanded_url": "https://example.com/glass",
                 "display_url": "example.com/glass"},
                {"start": 70, "end": 93, "url": "https://t.co/bbb", "expanded_url": "https://example.com/pad?a=1&b=2",
                 "display_url": "example.com/pad", "unwound_url": "https://example.com/pad"}],
       "mentions": [{"start": 0, "end": 3, "username": "bo", "id": "678"}]}},
    {"id": "1602321234567890122", "author_id": "678", "created_at": "2026-12-12T20:00:00.000Z",
     "edit_history_tweet_ids": ["1602321234567890122"], "text": "Sub Bass [FAC 002] \u97f3"},
    {"id": "1602321234567890121", "author_id": "999", "created_at": "2026-12-11T10:00:00.000Z",
     "edit_history_tweet_ids": ["1602321234567890121"], "text": "by a suspended account",
     "entities": {"hashtags": [{"start": 0, "end": 5, "tag": "gone"}]}}
  ],
  "includes": {"users": [
    {"id": "678", "name": "Bo", "username": "bo", "profile_image_url": "https://img.example.com/bo_normal.png"},
    {"id": "12345", "name": "Ann \u97f3", "username": "ann_synth",
     "profile_image_url": "https://img.example.com/ann_normal.png"}
  ]},
  "errors": [{"value": "999", "detail": "Could not find user with ids: [999].", "title": "Not Found Error",
              "resource_type": "user", "parameter": "ids", "resource_id": "999",
              "type": "https://api.twitter.com/2/problems/resource-not-found"}],
  "meta": {"newest_id": "1602321234567890123", "oldest_id": "1602321234567890121", "result_count": 3,
           "next_token": "b26v89c19zqg8o3fr5"}
})";

struct ReplyCase
{
    const char* name;
    const char* reply;
    bool success;
    int errorCode;
    const char* errorMessage;
};

class TwitterV2ReplyAnalysis : public ::testing::TestWithParam<ReplyCase>
{
};

TEST_P (TwitterV2ReplyAnalysis, JudgesTheReplyAsApi11Would)
{
    const TwitterV2ReplyAnalyzer analyzer (GetParam().reply);
    EXPECT_EQ (analyzer.isSuccess(), GetParam().success);
    EXPECT_EQ (analyzer.getErrorCode(), GetParam().errorCode);
    EXPECT_EQ (analyzer.getErrorMessage(), juce::String::fromUTF8 (GetParam().errorMessage));
}

INSTANTIATE_TEST_SUITE_P (
    Replies, TwitterV2ReplyAnalysis,
    ::testing::Values (
        ReplyCase{"SearchWithAPartialError", searchReply, true, 0, ""},
        ReplyCase{"NothingFound", R"({"meta": {"result_count": 0}})", true, 0, ""},
        ReplyCase{"Posted", R"({"data": {"id": "1", "text": "hi", "edit_history_tweet_ids": ["1"]}})", true,
                  0, ""},
        ReplyCase{"Deleted", R"({"data": {"deleted": true}})", true, 0, ""},
        ReplyCase{
            "RateLimited",
            R"({"title": "Too Many Requests", "detail": "Too Many Requests", "type": "about:blank", "status": 429})",
            false, 88, "Too Many Requests"},
        ReplyCase{"UsageCapped",
                  R"({"title": "UsageCapExceeded", "detail": "Usage cap exceeded: Monthly product cap",
                      "type": "https://api.twitter.com/2/problems/usage-capped", "period": "Monthly", "scope": "Product"})",
                  false, 88, "Usage cap exceeded: Monthly product cap"},
        ReplyCase{
            "Unauthorized",
            R"({"title": "Unauthorized", "type": "about:blank", "status": 401, "detail": "Unauthorized"})",
            false, 32, "Unauthorized"},
        ReplyCase{"AccessLevel",
                  R"({"client_id": "123", "title": "Client Forbidden", "reason": "client-not-enrolled",
                      "detail": "This app must be attached to a project.",
                      "type": "https://api.twitter.com/2/problems/client-forbidden"})",
                  false, 453, "This app must be attached to a project."},
        ReplyCase{
            "Duplicate",
            R"({"detail": "You are not allowed to create a Tweet with duplicate content.", "type": "about:blank",
                      "title": "Forbidden", "status": 403})",
            false, 187, "You are not allowed to create a Tweet with duplicate content."},
        ReplyCase{"OtherStatus", R"({"title": "Service Unavailable", "type": "about:blank", "status": 503})",
                  false, 503, "Service Unavailable"},
        ReplyCase{"ProblemWithoutTitle", R"({"detail": "Forbidden.", "status": 403})", false, 403,
                  "Forbidden."},
        ReplyCase{"ProblemOfTypeOnly", R"({"type": "about:blank"})", false, -1, ""},
        ReplyCase{"ErrorsWithCode", R"({"errors": [{"message": "Could not authenticate you", "code": 32}]})",
                  false, 32, "Could not authenticate you"},
        ReplyCase{
            "ErrorsOfProblems",
            R"({"errors": [{"value": "5", "detail": "Could not find tweet with id: [5].", "title": "Not Found Error",
                                  "resource_type": "tweet", "parameter": "id", "resource_id": "5",
                                  "type": "https://api.twitter.com/2/problems/resource-not-found"}]})",
            false, 144, "Could not find tweet with id: [5]."},
        ReplyCase{
            "ErrorsLastReadWins",
            R"({"errors": [{"code": 32, "message": "first"}, {"message": "second", "status": 401}, []]})",
            false, 32, "second"},
        ReplyCase{
            "InvalidRequest",
            R"({"errors": [{"parameters": {"id": ["abc"]}, "message": "The id query parameter value [abc] is not valid"}],
                      "title": "Invalid Request", "detail": "One or more parameters to your request was invalid.",
                      "type": "https://api.twitter.com/2/problems/invalid-request"})",
            false, -1, "The id query parameter value [abc] is not valid"},
        ReplyCase{"ErrorsAsText", R"({"errors": "Not authorized."})", false, -2, "Not authorized."},
        ReplyCase{"Array", R"([{"data": []}])", false, -1, ""},
        ReplyCase{"Malformed", R"({"data": [{"id": "1", "text": "cut)", false, -1, ""},
        ReplyCase{"Html", "<html><body>Bad gateway</body></html>", false, -1, ""}),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (TwitterV2SearchResultAnalyzer, MapsTweetsAndAuthorsIntoTheRecords)
{
    TwitterV2SearchResultAnalyzer analyzer (TwitterJson::parse (searchReply));
    ASSERT_TRUE (analyzer.analyze());
    ASSERT_EQ (analyzer.getTweets().size(), 3u);
    EXPECT_EQ (analyzer.getNextToken(), "b26v89c19zqg8o3fr5");

    const auto& first = analyzer.getTweets()[0];
    EXPECT_EQ (first.getId(), "1602321234567890123");
    EXPECT_EQ (first.getDate(), "2026-12-13T08:31:49.000Z");
    EXPECT_EQ (first.getFromUser(), TwitterUser ("12345", juce::String::fromUTF8 ("Ann \xe9\x9f\xb3"),
                                                 "ann_synth", "https://img.example.com/ann_normal.png"));
    EXPECT_EQ (first.getHashtags(), juce::StringArray ("TolmVeskLibrarian", "synth"));
    EXPECT_EQ (first.getUrls(),
               juce::StringArray ("https://example.com/glass", "https://example.com/pad?a=1&b=2"));
    EXPECT_EQ (first.getShortUrls(), juce::StringArray ("https://t.co/aaa", "https://t.co/bbb"));

    const auto& second = analyzer.getTweets()[1];
    EXPECT_EQ (second.getFromUser().getScreenName(), "bo");
    EXPECT_EQ (second.getText(), juce::String::fromUTF8 ("Sub Bass [FAC 002] \xe9\x9f\xb3"));
    EXPECT_TRUE (second.getHashtags().isEmpty());
    EXPECT_TRUE (second.getUrls().isEmpty());

    // The author the reply could not include: the tweet stays, with its id.
    const auto& third = analyzer.getTweets()[2];
    EXPECT_EQ (third.getFromUser(), TwitterUser ("999", "", "", ""));
    EXPECT_EQ (third.getHashtags(), juce::StringArray ("gone"));
}

struct SearchCase
{
    const char* name;
    const char* reply;
    bool success;
    size_t numTweets;
    const char* nextToken;
};

class TwitterV2SearchResultShapes : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P (TwitterV2SearchResultShapes, OneUnreadableTweetFailsTheWholeReply)
{
    TwitterV2SearchResultAnalyzer analyzer (TwitterJson::parse (GetParam().reply));
    EXPECT_EQ (analyzer.analyze(), GetParam().success);
    EXPECT_EQ (analyzer.getTweets().size(), GetParam().numTweets);
    EXPECT_EQ (analyzer.getNextToken(), GetParam().nextToken);
}

INSTANTIATE_TEST_SUITE_P (
    Replies, TwitterV2SearchResultShapes,
    ::testing::Values (
        SearchCase{"NothingFound", R"({"meta": {"result_count": 0}})", true, 0, ""},
        SearchCase{"LastPage", R"({"data": [{"id": "1", "text": "t"}], "meta": {"result_count": 1}})", true,
                   1, ""},
        SearchCase{"SecondTweetWithoutId",
                   R"({"data": [{"id": "2"}, {"text": "no id"}], "meta": {"next_token": "abc"}})", false, 0,
                   ""},
        SearchCase{"EntitiesNotAnObject", R"({"data": [{"id": "2", "entities": []}]})", false, 0, ""},
        SearchCase{"HashtagsNotAnArray", R"({"data": [{"id": "2", "entities": {"hashtags": {"tag": "a"}}}]})",
                   false, 0, ""},
        SearchCase{"UrlNotAnObject", R"({"data": [{"id": "2", "entities": {"urls": ["https://t.co/a"]}}]})",
                   false, 0, ""},
        SearchCase{"DataNotAnArray", R"({"data": {"id": "1"}})", false, 0, ""},
        SearchCase{"UsersNotAnArray",
                   R"({"data": [{"id": "1", "author_id": "5"}], "includes": {"users": 5}})", true, 1, ""},
        SearchCase{"Array", R"([{"id": "1"}])", false, 0, ""}),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (TweetV2JsonAnalyzer, ReadsAPostedTweetWithoutAuthor)
{
    const auto analyzer = TweetV2JsonAnalyzer::forReply (TwitterJson::parse (
        R"({"data": {"id": "1602321234567890124", "text": "Strings [FAC 100]",
                     "edit_history_tweet_ids": ["1602321234567890124"]}})"));

    ASSERT_TRUE (analyzer.isSuccess());
    EXPECT_EQ (analyzer.getTweet().getId(), "1602321234567890124");
    EXPECT_EQ (analyzer.getTweet().getText(), "Strings [FAC 100]");
    EXPECT_TRUE (analyzer.getTweet().getFromUser().isEmpty());
    EXPECT_TRUE (analyzer.getTweet().getDate().isEmpty());

    EXPECT_FALSE (
        TweetV2JsonAnalyzer::forReply (TwitterJson::parse (R"({"data": {"text": "x"}})")).isSuccess());
}
} // namespace
