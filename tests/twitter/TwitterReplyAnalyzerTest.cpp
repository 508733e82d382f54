// Reply, tweet and search analysis of API 1.1, on replies shaped as the
// service sent them.

#include "twitter/TwitterReplyAnalyzer.h"
#include "twitter/TweetJsonAnalyzer.h"
#include "twitter/TwitterJson.h"
#include "twitter/TwitterSearchResultAnalyzer.h"

#include <gtest/gtest.h>

namespace
{
using namespace twitter;

// Three tweets by two users, newest first, as search/tweets answered.
const char* const searchReply = R"({
  "statuses": [
    {
      "created_at": "Sat Mar 30 01:02:03 +0000 2013",
      "id": 317821231231231233, "id_str": "317821231231231233",
      "text": "Glass Pad [FAC 012] #TolmVeskLibrarian #synth https:\/\/t.co\/aaa https:\/\/t.co\/bbb",
      "source": "<a href=\"https:\/\/example.com\" rel=\"nofollow\">Librarian<\/a>",
      "truncated": false, "in_reply_to_status_id": null,
      "user": {"id": 12345, "id_str": "12345", "name": "Ann \u97f3", "screen_name": "ann_synth",
               "profile_image_url": "http:\/\/img.example.com\/ann_normal.png", "followers_count": 10},
      "entities": {
        "hashtags": [{"text": "TolmVeskLibrarian", "indices": [20, 38]}, {"text": "synth", "indices": [39, 45]}],
        "symbols": [], "user_mentions": [],
        "urls": [{"url": "https:\/\/t.co\/aaa", "expanded_url": "https:\/\/example.com\/glass",
                  "display_url": "example.com\/glass", "indices": [46, 69]},
                 {"url": "https:\/\/t.co\/bbb", "expanded_url": "https:\/\/example.com\/pad?a=1&b=2",
                  "display_url": "example.com\/pad", "indices": [70, 93]}]
      },
      "retweet_count": 0, "lang": "en"
    },
    {
      "created_at": "Fri Mar 29 11:00:00 +0000 2013",
      "id_str": "317821231231231232", "text": "Sub Bass [FAC 002] #TolmVeskLibrarian", "source": "web",
      "user": {"id_str": "678", "name": "Bo", "screen_name": "bo", "profile_image_url": "http:\/\/img.example.com\/bo.png"},
      "entities": {"hashtags": [{"text": "TolmVeskLibrarian"}], "urls": []}
    },
    {
      "created_at": "Thu Mar 28 10:00:00 +0000 2013",
      "id_str": "317821231231231231", "text": "no tags", "source": "web",
      "user": {"id_str": "12345", "name": "Ann", "screen_name": "ann_synth", "profile_image_url": ""},
      "entities": {"hashtags": [], "urls": []}
    }
  ],
  "search_metadata": {"max_id_str": "317821231231231233", "count": 100}
})";

struct ReplyCase
{
    const char* name;
    const char* reply;
    bool success;
    int errorCode;
    const char* errorMessage;
};

class TwitterReplyAnalysis : public ::testing::TestWithParam<ReplyCase>
{
};

TEST_P (TwitterReplyAnalysis, JudgesTheReply)
{
    const TwitterReplyAnalyzer analyzer (GetParam().reply);
    EXPECT_EQ (analyzer.isSuccess(), GetParam().success);
    EXPECT_EQ (analyzer.getErrorCode(), GetParam().errorCode);
    EXPECT_EQ (analyzer.getErrorMessage(), juce::String::fromUTF8 (GetParam().errorMessage));
}

INSTANTIATE_TEST_SUITE_P (
    Replies, TwitterReplyAnalysis,
    ::testing::Values (
        ReplyCase{"Search", searchReply, true, 0, ""},
        ReplyCase{"ObjectWithoutErrors", R"({"anything": [1, 2]})", true, 0, ""},
        ReplyCase{"OneError", R"({"errors": [{"code": 88, "message": "Rate limit exceeded"}]})", false, 88,
                  "Rate limit exceeded"},
        ReplyCase{"TwoErrorsGiveTheSecond",
                  R"({"errors": [{"code": 32, "message": "Could not authenticate you."},
                                 {"code": 89, "message": "Invalid or expired token."}]})",
                  false, 89, "Invalid or expired token."},
        ReplyCase{
            "WalkStopsAtANonObject",
            R"({"errors": [{"code": 187, "message": "Status is a duplicate."}, 5, {"code": 1, "message": "x"}]})",
            false, 187, "Status is a duplicate."},
        ReplyCase{"CodeAsText",
                  R"({"errors": [{"code": "144", "message": "No status found with that ID."}]})", false, 144,
                  "No status found with that ID."},
        ReplyCase{"CodeWithTrailingText", R"({"errors": [{"code": "34abc", "message": "m"}]})", false, 34,
                  "m"},
        ReplyCase{"NoCodeKeepsTheLast", R"({"errors": [{"code": 88, "message": "a"}, {"message": "b"}]})",
                  false, 88, "b"},
        ReplyCase{"NoCodeAtAll", R"({"errors": [{"message": "only a message"}]})", false, -1,
                  "only a message"},
        ReplyCase{"EmptyErrors", R"({"errors": []})", false, -1, ""},
        ReplyCase{"ErrorsAsText", R"({"errors": "Not authorized."})", false, -2, "Not authorized."},
        ReplyCase{"ErrorsAsNumber", R"({"errors": 5})", false, -1, ""},
        ReplyCase{"Array", R"([{"errors": []}])", false, -1, ""},
        ReplyCase{"NotJson", "<html><body>Over capacity</body></html>", false, -1, ""},
        ReplyCase{"Malformed", R"({"errors": [{"code": 88, "message": "cut off)", false, -1, ""},
        ReplyCase{"Empty", "", false, -1, ""}),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (TwitterSearchResultAnalyzer, ReadsEveryTweetInReplyOrder)
{
    TwitterSearchResultAnalyzer analyzer (TwitterJson::parse (searchReply));
    ASSERT_TRUE (analyzer.analyze());
    ASSERT_EQ (analyzer.getTweets().size(), 3u);

    const auto& first = analyzer.getTweets()[0];
    EXPECT_EQ (first.getId(), "317821231231231233");
    EXPECT_EQ (first.getDate(), "Sat Mar 30 01:02:03 +0000 2013");
    EXPECT_EQ (first.getSource(), "<a href=\"https://example.com\" rel=\"nofollow\">Librarian</a>");
    EXPECT_EQ (first.getFromUser(), TwitterUser ("12345", juce::String::fromUTF8 ("Ann \xe9\x9f\xb3"),
                                                 "ann_synth", "http://img.example.com/ann_normal.png"));
    EXPECT_TRUE (first.getToUser().isEmpty());
    EXPECT_EQ (first.getHashtags(), juce::StringArray ("TolmVeskLibrarian", "synth"));
    EXPECT_EQ (first.getUrls(),
               juce::StringArray ("https://example.com/glass", "https://example.com/pad?a=1&b=2"));
    EXPECT_EQ (first.getShortUrls(), juce::StringArray ("https://t.co/aaa", "https://t.co/bbb"));

    EXPECT_EQ (analyzer.getTweets()[1].getFromUser().getScreenName(), "bo");
    EXPECT_TRUE (analyzer.getTweets()[2].getHashtags().isEmpty());
    EXPECT_TRUE (analyzer.getTweets()[2].getUrls().isEmpty());
}

struct SearchCase
{
    const char* name;
    const char* reply;
    bool success;
    size_t numTweets;
};

class TwitterSearchResultShapes : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P (TwitterSearchResultShapes, OneUnreadableTweetFailsTheWholeReply)
{
    TwitterSearchResultAnalyzer analyzer (TwitterJson::parse (GetParam().reply));
    EXPECT_EQ (analyzer.analyze(), GetParam().success);
    EXPECT_EQ (analyzer.isSuccess(), GetParam().success);
    EXPECT_EQ (analyzer.getTweets().size(), GetParam().numTweets);
}

INSTANTIATE_TEST_SUITE_P (
    Replies, TwitterSearchResultShapes,
    ::testing::Values (
        SearchCase{"NoStatuses", R"({"statuses": []})", true, 0},
        SearchCase{"OneGood",
                   R"({"statuses": [{"id_str": "1", "user": {}, "entities": {"urls": [], "hashtags": []}}]})",
                   true, 1},
        SearchCase{"SecondWithoutEntities",
                   R"({"statuses": [{"id_str": "2", "user": {}, "entities": {"urls": [], "hashtags": []}},
                                    {"id_str": "1", "user": {}}]})",
                   false, 0},
        SearchCase{"StatusesNotAnArray", R"({"statuses": {"id_str": "1"}})", false, 0},
        SearchCase{"WithoutStatuses", R"({"search_metadata": {}})", false, 0},
        SearchCase{"Array", R"([])", false, 0}),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });

struct TweetCase
{
    const char* name;
    const char* tweet;
    bool success;
};

class TweetJsonShapes : public ::testing::TestWithParam<TweetCase>
{
};

TEST_P (TweetJsonShapes, AcceptsOnlyAWholeTweet)
{
    const TweetJsonAnalyzer analyzer (TwitterJson::parse (GetParam().tweet));
    EXPECT_EQ (analyzer.isSuccess(), GetParam().success);

    if (! GetParam().success)
    {
        EXPECT_EQ (analyzer.getTweet(), Tweet()); // a rejected tweet is left empty
    }
}

INSTANTIATE_TEST_SUITE_P (
    Tweets, TweetJsonShapes,
    ::testing::Values (
        TweetCase{"EmptyLists", R"({"id_str": "1", "user": {}, "entities": {"urls": [], "hashtags": []}})",
                  true},
        TweetCase{"EmptyId", R"({"id_str": "", "user": {}, "entities": {"urls": [], "hashtags": []}})", true},
        TweetCase{"WithoutId", R"({"id": 1, "user": {}, "entities": {"urls": [], "hashtags": []}})", false},
        TweetCase{"WithoutUser", R"({"id_str": "1", "entities": {"urls": [], "hashtags": []}})", false},
        TweetCase{"UserNotAnObject",
                  R"({"id_str": "1", "user": "ann", "entities": {"urls": [], "hashtags": []}})", false},
        TweetCase{"WithoutEntities", R"({"id_str": "1", "text": "t", "user": {"name": "Ann"}})", false},
        TweetCase{"EntitiesWithoutHashtags", R"({"id_str": "1", "user": {}, "entities": {"urls": []}})",
                  false},
        TweetCase{"EntitiesWithoutUrls", R"({"id_str": "1", "user": {}, "entities": {"hashtags": []}})",
                  false},
        TweetCase{"HashtagNotAnObject",
                  R"({"id_str": "1", "user": {}, "entities": {"urls": [], "hashtags": ["synth"]}})", false},
        TweetCase{"UrlNotAnObject",
                  R"({"id_str": "1", "user": {}, "entities": {"urls": [null], "hashtags": []}})", false},
        TweetCase{"NotAnObject", R"(["id_str"])", false}),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (TweetJsonAnalyzer, KeepsUrlsAndTheirShortFormsInStep)
{
    // The second URL has no expanded form: positions must not shift.
    const TweetJsonAnalyzer analyzer (TwitterJson::parse (R"({"id_str": "9", "user": {}, "entities": {
        "hashtags": [{"text": "a"}],
        "urls": [{"url": "https://t.co/1", "expanded_url": "https://one.example"},
                 {"url": "https://t.co/2"},
                 {"url": "https://t.co/3", "expanded_url": "https://three.example"}]}})"));

    ASSERT_TRUE (analyzer.isSuccess());
    EXPECT_EQ (analyzer.getTweet().getUrls(),
               juce::StringArray ("https://one.example", "", "https://three.example"));
    EXPECT_EQ (analyzer.getTweet().getShortUrls(),
               juce::StringArray ("https://t.co/1", "https://t.co/2", "https://t.co/3"));
}
} // namespace
