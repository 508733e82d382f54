/*
 * Tests the emulated service end to end in both API dialects through the client's own
 * TwitterConnection and reply analysers. Each test's SetUp starts a fresh emulator, runs the PIN
 * flow with the test client, then hands the resulting access token and user id to the connection.
 * The helpers read search pages and post replies with the dialect's analyser, so the tests check
 * both the service and the client's parsing together. A second fixture, run only in the v2
 * dialect, sends requests the connection does not make, through the test client's signer, which
 * holds the same access token.
 */
#include "twitter/CreatedAt.h"
#include "twitter/emulator/EmulatedUserTable.h"
#include "twitter/emulator/StartingTweets.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/TweetJsonAnalyzer.h"
#include "twitter/TweetV2JsonAnalyzer.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterEmulatorTestClient.h"
#include "twitter/TwitterJson.h"
#include "twitter/TwitterReplyAnalyzer.h"
#include "twitter/TwitterSearchPageReader.h"
#include "twitter/TwitterSearchResultAnalyzer.h"
#include "twitter/TwitterV2ReplyAnalyzer.h"
#include "twitter/TwitterV2SearchPageReader.h"
#include "twitter/TwitterV2SearchResultAnalyzer.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace
{
using twitter::HttpResponse;
using twitter::Tweet;
using twitter::TwitterDialect;

// Every starting tweet carries this hashtag, which is why the paging test can expect the search to
// return all of them.
constexpr auto hashtagQuery = "#TolmVeskLibrarian";

juce::String textOf (const HttpResponse& response)
{
    return juce::String::fromUTF8 (response.body.data(), static_cast<int> (response.body.size()));
}

/** The body read as the client reads a reply into a value tree. */
juce::var parseReply (const HttpResponse& response)
{
    return twitter::TwitterJson::parse (textOf (response));
}

/** The id one below a decimal id of equal length (the service's ids never end in a run of zeros
    long enough to shorten it). */
std::string idBelow (const std::string& id)
{
    // The id is parsed as a 64-bit unsigned integer and decremented, e.g. "1500000000000000001"
    // becomes "1500000000000000000"; an id with a leading zero or beyond the unsigned range would
    // not round-trip.
    return std::to_string (std::stoull (id) - 1);
}

struct SearchPage final
{
    std::vector<Tweet> tweets;
    // Filled only by the v2 analyser; v1.1 pages leave it empty.
    std::string nextToken;
};

std::string dialectName (const ::testing::TestParamInfo<TwitterDialect>& parameter)
{
    // Used as the test-name suffix; googletest only accepts letters, digits and underscores there,
    // hence v1_1 rather than a dotted name.
    return parameter.param == TwitterDialect::v2 ? "v2" : "v1_1";
}

/** The emulated service with the musician authorized, talked to through the
    client's own connection in the dialect under test, its replies read by the
    client's own analysers. */
class TwitterEmulatorTweetsTest : public ::testing::TestWithParam<TwitterDialect>
{
protected:
    void SetUp() override
    {
        std::string error;
        // ASSERT in SetUp stops the test before its body, so no test runs against a service that
        // failed to start.
        ASSERT_TRUE (emulator.start (error)) << error;
        // Must succeed before the connection is set up, because the access token is read out of
        // the client's signer a few lines below.
        ASSERT_TRUE (client.authorize());

        twitter::TwitterServiceSettings settings;
        settings.apiBaseUrl = emulator.getApiBaseUrl();
        settings.webBaseUrl = emulator.getWebBaseUrl();
        settings.dialect = GetParam();
        settings.consumerKey = emulator.getConsumerKey();
        settings.consumerSecret = emulator.getConsumerSecret();
        connection.setSettings (settings);
        connection.setAccessToken (client.signer.getTokenKey(), client.signer.getTokenSecret());
        connection.setUserId (client.userId);
    }

    bool isV2() const { return GetParam() == TwitterDialect::v2; }

    /** The reply's error code as the client reads it; 0 for a success. */
    int errorCodeOf (const HttpResponse& response) const
    {
        if (isV2())
        {
            const twitter::TwitterV2ReplyAnalyzer reply (textOf (response));
            // Error codes are only read on failure; 0 stands for success so tests can compare
            // against it directly.
            return reply.isSuccess() ? 0 : reply.getErrorCode();
        }

        const twitter::TwitterReplyAnalyzer reply (textOf (response));
        return reply.isSuccess() ? 0 : reply.getErrorCode();
    }

    SearchPage readPage (const HttpResponse& response) const
    {
        SearchPage page;
        EXPECT_EQ (response.status, 200) << response.body;
        EXPECT_EQ (errorCodeOf (response), 0) << response.body;
        // The reply is parsed once into a value tree and fed to whichever search analyser the
        // dialect needs.
        const auto reply = parseReply (response);

        if (isV2())
        {
            twitter::TwitterV2SearchResultAnalyzer analyzer (reply);
            EXPECT_TRUE (analyzer.analyze()) << response.body;
            page.tweets = analyzer.getTweets();
            page.nextToken = analyzer.getNextToken().toStdString();
        }
        else
        {
            twitter::TwitterSearchResultAnalyzer analyzer (reply);
            EXPECT_TRUE (analyzer.analyze()) << response.body;
            page.tweets = analyzer.getTweets();
        }

        return page;
    }

    /** The tweets of a search page as the client's page reader takes them straight from its bytes. */
    std::vector<Tweet> readPageStraight (const HttpResponse& response) const
    {
        const auto& body = response.body;

        if (isV2())
        {
            twitter::TwitterV2SearchPageReader reader;
            // This path reads the raw bytes without building a value tree, so comparing it with
            // readPage checks two independent parsers on the same body.
            EXPECT_TRUE (reader.read (body.data(), body.size())) << body;
            return reader.getTweets();
        }

        twitter::TwitterSearchPageReader reader;
        EXPECT_TRUE (reader.read (body.data(), body.size())) << body;
        return reader.getTweets();
    }

    SearchPage search (const std::string& query, int count, const std::string& maxId = {})
    {
        // An empty maxId asks for the newest page; otherwise searchOlder asks for tweets at or
        // below that id.
        return readPage (maxId.empty() ? connection.search (query, count)
                                       : connection.searchOlder (query, count, maxId));
    }

    /** The tweet of a post's reply. */
    Tweet readPosted (const HttpResponse& response) const
    {
        if (isV2())
            return twitter::TweetV2JsonAnalyzer::forReply (parseReply (response)).getTweet();

        return twitter::TweetJsonAnalyzer (parseReply (response)).getTweet();
    }

    Tweet post (const std::string& text)
    {
        const auto response = connection.statusUpdate (text);
        // A v2 post answers 201 while v1.1 answers 200 for the same success.
        EXPECT_EQ (response.status, isV2() ? 201 : 200) << response.body;
        EXPECT_EQ (errorCodeOf (response), 0) << response.body;
        return readPosted (response);
    }

    // Declared before client, which is constructed from a reference to it; member order makes that
    // reference valid.
    twitter::TwitterEmulator emulator{twitter::TwitterEmulatorOptions()};
    test::TwitterEmulatorTestClient client{emulator};
    // Starts with default settings and is configured only in SetUp, once the emulator's URLs and
    // the access token are known.
    twitter::TwitterConnection connection{twitter::TwitterServiceSettings()};
};

TEST_P (TwitterEmulatorTweetsTest, SearchFindsTheStartingTweetsNewestFirst)
{
    const auto page = search (hashtagQuery, 100);
    // A full page of 100 is expected, so the starting tweets must number at least 100.
    ASSERT_EQ (page.tweets.size(), 100u);

    // Creation dates must fall within the last 200 days and not in the future.
    const auto monthsAgo = juce::Time::getCurrentTime() - juce::RelativeTime::days (200);
    std::set<juce::String> authors;
    int withUrls = 0;

    for (size_t i = 0; i < page.tweets.size(); ++i)
    {
        const auto& tweet = page.tweets[i];
        SCOPED_TRACE (tweet.getText());

        // All ids have 19 digits, which is what makes the string comparison below order them
        // numerically.
        EXPECT_EQ (tweet.getId().length(), 19);
        if (i > 0)
        {
            EXPECT_LT (tweet.getId(), page.tweets[i - 1].getId());
        }

        EXPECT_TRUE (tweet.getHashtags().contains ("TolmVeskLibrarian", true));
        EXPECT_TRUE (tweet.getText().contains ("[FAC:"));
        EXPECT_NE (twitter::EmulatedUserTable::findById (tweet.getFromUser().getUserId().toStdString()),
                   nullptr);
        EXPECT_TRUE (tweet.getFromUser().getScreenName().isNotEmpty());

        const auto created = twitter::parseCreatedAt (tweet.getDate());
        EXPECT_GT (created, monthsAgo) << tweet.getDate();
        EXPECT_LE (created, juce::Time::getCurrentTime()) << tweet.getDate();

        for (int u = 0; u < tweet.getUrls().size(); ++u)
        {
            EXPECT_TRUE (tweet.getUrls()[u].startsWith ("https://example.com/demos/"));
            // Short URLs are indexed in step with the long URLs, and the text holds the short
            // form.
            EXPECT_TRUE (tweet.getText().contains (tweet.getShortUrls()[u]));
            ++withUrls;
        }

        authors.insert (tweet.getFromUser().getScreenName());
    }

    EXPECT_GT (withUrls, 0);
    // More than two distinct screen names among the 100 shows the tweets are spread over several
    // emulated users.
    EXPECT_GT (authors.size(), 2u);
}

TEST_P (TwitterEmulatorTweetsTest, DatesHaveTheDialectsForm)
{
    const auto page = search (hashtagQuery, 10);
    ASSERT_FALSE (page.tweets.empty());
    const auto& date = page.tweets.front().getDate();

    // v2 dates are ISO 8601 in UTC with a fixed .000 fraction; v1.1 dates use day and month
    // abbreviations with a +0000 offset and the year last.
    const auto pattern = isV2() ? R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.000Z)"
                                : R"([A-Z][a-z]{2} [A-Z][a-z]{2} \d\d \d\d:\d\d:\d\d \+0000 \d{4})";
    EXPECT_TRUE (std::regex_match (date.toStdString(), std::regex (pattern))) << date;
}

TEST_P (TwitterEmulatorTweetsTest, OlderPagesFollowWithoutOverlapOrGap)
{
    std::vector<juce::String> ids;
    SearchPage page = search (hashtagQuery, 100);
    int pages = 1;

    while (! page.tweets.empty())
    {
        for (const auto& tweet : page.tweets)
        {
            if (! ids.empty())
            {
                // String comparison is numeric here only because every id has the same length.
                ASSERT_LT (tweet.getId(), ids.back()) << "page " << pages;
            }

            ids.push_back (tweet.getId());
        }

        // A short page is taken as the last one; if the total were a multiple of 100, one more
        // search returns an empty page and the while condition ends the loop.
        if (page.tweets.size() < 100)
            break;

        // Asking from one below the oldest id just read keeps that tweet from appearing again on
        // the next page.
        page = search (hashtagQuery, 100, idBelow (page.tweets.back().getId().toStdString()));
        ++pages;
    }

    // Every starting tweet carries the hashtag: all of them, each once, is no gap.
    EXPECT_EQ (ids.size(), static_cast<size_t> (twitter::StartingTweets::count));
    // With 760 starting tweets and pages of 100, at least eight pages are needed.
    EXPECT_GE (pages, 8);
}

TEST_P (TwitterEmulatorTweetsTest, APostIsFoundByTheNextSearch)
{
    const std::string text = "Fresh pad [FAC:123] https://example.com/pad #TolmVeskLibrarian";
    // Taken before posting, so the posted tweet's id can be shown to sort above every existing
    // one.
    const auto newest = search (hashtagQuery, 10).tweets.front();
    const auto posted = post (text);

    ASSERT_TRUE (posted.getId().isNotEmpty());
    EXPECT_GT (posted.getId(), newest.getId());

    const auto found = search (hashtagQuery, 10).tweets.front();
    EXPECT_EQ (found.getId(), posted.getId());
    EXPECT_EQ (found.getFromUser().getUserId(), juce::String (client.userId));
    EXPECT_EQ (found.getFromUser().getScreenName(), juce::String (client.screenName));
    ASSERT_EQ (found.getUrls().size(), 1);
    EXPECT_EQ (found.getUrls()[0], "https://example.com/pad");
    // 23 characters, matching the short_url_length the configuration endpoint reports.
    EXPECT_EQ (found.getShortUrls()[0].length(), 23);
    // The posted URL is replaced in the text by its short form, while getUrls still gives the
    // original.
    EXPECT_EQ (found.getText(), "Fresh pad [FAC:123] " + found.getShortUrls()[0] + " #TolmVeskLibrarian");
}

// A character beyond U+FFFF travels as an escaped surrogate pair: in the JSON
// of a v2 post, and in the replies of both dialects. Both ways the client
// reads a search page must give back the very bytes posted.
TEST_P (TwitterEmulatorTweetsTest, ACharacterBeyondTheBasicPlaneIsFoundAsPosted)
{
    // The escaped bytes are one UTF-8 character of four bytes, compared byte for byte after each
    // round trip.
    const std::string text = "Keys \xf0\x9f\x8e\xb9 [FAC:042] #TolmVeskLibrarian";
    const auto posted = post (text);
    EXPECT_EQ (posted.getText().toStdString(), text);

    const auto response = connection.search (hashtagQuery, 10);
    const auto straight = readPageStraight (response);
    const auto throughTree = readPage (response).tweets;

    // Pointers let one loop body check both result vectors without copying them.
    for (const auto* tweets : {&straight, &throughTree})
    {
        ASSERT_FALSE (tweets->empty()) << response.body;
        EXPECT_EQ (tweets->front().getId(), posted.getId());
        EXPECT_EQ (tweets->front().getText().toStdString(), text);
    }
}

TEST_P (TwitterEmulatorTweetsTest, TheSameTextTwiceIsRefusedAsADuplicate)
{
    // The first post must succeed for the second, identical text to be the one refused.
    post ("Twice? [FAC:007] #TolmVeskLibrarian");
    const auto again = connection.statusUpdate ("Twice? [FAC:007] #TolmVeskLibrarian");

    EXPECT_EQ (again.status, 403) << again.body;
    EXPECT_EQ (errorCodeOf (again), 187) << again.body;
}

TEST_P (TwitterEmulatorTweetsTest, ATweetOfAnotherUserIsRetweetedOnce)
{
    // The last of the ten newest is taken as the tweet to retweet.
    const auto original = search (hashtagQuery, 10).tweets.back();
    const auto response = connection.retweetById (original.getId().toStdString());

    ASSERT_EQ (response.status, 200) << response.body;
    EXPECT_EQ (errorCodeOf (response), 0) << response.body;
    const auto reply = test::parseJson (response);

    // v2 only reports a flag in data; v1.1 returns the full retweet, so its embedded original, its
    // author and the refusal of a second retweet are checked.
    if (isV2())
        EXPECT_TRUE (static_cast<bool> (reply["data"]["retweeted"])) << response.body;
    else
    {
        EXPECT_EQ (reply["retweeted_status"]["id_str"].toString(), original.getId()) << response.body;
        EXPECT_EQ (reply["user"]["id_str"].toString(), juce::String (client.userId)) << response.body;
        EXPECT_EQ (errorCodeOf (connection.retweetById (original.getId().toStdString())), 327);
    }

    // A 19-digit id that the service does not hold, used to check the not-found reply in both
    // dialects.
    const auto unknown = connection.retweetById ("1000000000000000001");
    EXPECT_EQ (unknown.status, 404) << unknown.body;
    EXPECT_EQ (errorCodeOf (unknown), 144) << unknown.body;
}

TEST_P (TwitterEmulatorTweetsTest, AnOwnTweetIsDeletedAndGoneFromSearch)
{
    const auto posted = post ("Short-lived [FAC:300] #TolmVeskLibrarian");
    const auto response = connection.statusDestroyById (posted.getId().toStdString());

    ASSERT_EQ (response.status, 200) << response.body;
    EXPECT_EQ (errorCodeOf (response), 0) << response.body;
    // After deletion the newest hashtag tweet is no longer the deleted one.
    EXPECT_NE (search (hashtagQuery, 10).tweets.front().getId(), posted.getId());

    // Deleting the same id again must now fail as not found.
    const auto again = connection.statusDestroyById (posted.getId().toStdString());
    EXPECT_EQ (again.status, 404) << again.body;
    EXPECT_EQ (errorCodeOf (again), 144) << again.body;
}

TEST_P (TwitterEmulatorTweetsTest, AnotherUsersTweetIsNotDeleted)
{
    const auto page = search (hashtagQuery, 100);
    // The first tweet on the page whose author is not the authorized user.
    const auto others =
        std::find_if (page.tweets.begin(), page.tweets.end(),
                      [this] (const Tweet& tweet)
                      { return tweet.getFromUser().getUserId() != juce::String (client.userId); });
    ASSERT_NE (others, page.tweets.end());

    const auto response = connection.statusDestroyById (others->getId().toStdString());
    EXPECT_EQ (response.status, 403) << response.body;
    // Only v1.1 has a specific error code checked; v2 just has to report some error.
    EXPECT_NE (errorCodeOf (response), 0) << response.body;

    if (! isV2())
    {
        EXPECT_EQ (errorCodeOf (response), 183) << response.body;
    }

    const auto after = search (hashtagQuery, 100);
    // The refused deletion must leave that tweet in search results.
    EXPECT_TRUE (std::any_of (after.tweets.begin(), after.tweets.end(),
                              [&] (const Tweet& tweet) { return tweet.getId() == others->getId(); }));
}

TEST_P (TwitterEmulatorTweetsTest, TheConfigurationGivesTheShortUrlLengths)
{
    const auto response = connection.getConfiguration();
    ASSERT_EQ (response.status, 200) << response.body;
    const auto reply = test::parseJson (response);

    EXPECT_EQ (static_cast<int> (reply["short_url_length"]), 23) << response.body;
    EXPECT_EQ (static_cast<int> (reply["short_url_length_https"]), 23) << response.body;
}

// Runs every test of the fixture once per dialect, named by dialectName.
INSTANTIATE_TEST_SUITE_P (BothDialects, TwitterEmulatorTweetsTest,
                          ::testing::Values (TwitterDialect::v2, TwitterDialect::v1_1), dialectName);

/** Requests the client does not make (v2 next tokens, wrong parameters, the v1.1 deletion by POST), sent as
 * they are. */
class TwitterEmulatorRequestTest : public TwitterEmulatorTweetsTest
{
};

TEST_P (TwitterEmulatorRequestTest, NextTokensPageAsUntilIdDoes)
{
    // Two cursors start from the same first page, one following next tokens and one following
    // until ids.
    auto byToken = search (hashtagQuery, 100);
    auto byUntil = byToken;

    for (int page = 2; page <= 7; ++page)
    {
        ASSERT_FALSE (byToken.nextToken.empty()) << "page " << page;
        // %23 is the percent-encoded hash sign of the hashtag query.
        const auto path = "/2/tweets/search/recent?query=%23TolmVeskLibrarian&max_results=100"
                          "&tweet.fields=created_at,entities,author_id&expansions=author_id&next_token=" +
                          byToken.nextToken;
        const auto previousOldest = byUntil.tweets.back().getId().toStdString();

        // Sent raw through the test client, whose signer holds the same access token as the
        // connection.
        byToken = readPage (client.signAndSend (client.makeRequest (twitter::HttpMethod::get, path)));
        byUntil = search (hashtagQuery, 100, idBelow (previousOldest));

        ASSERT_EQ (byToken.tweets.size(), 100u);
        ASSERT_EQ (byUntil.tweets.size(), 100u);
        EXPECT_EQ (byToken.tweets.front().getId(), byUntil.tweets.front().getId());
        EXPECT_EQ (byToken.tweets.back().getId(), byUntil.tweets.back().getId());
        // The first tweet of each new page must be older than the last one of the previous page,
        // so pages do not overlap.
        EXPECT_LT (byToken.tweets.front().getId().toStdString(), previousOldest);
    }

    // 760 tweets: the eighth page holds the last 60 and has no token after it.
    const auto last = readPage (client.signAndSend (
        client.makeRequest (twitter::HttpMethod::get,
                            "/2/tweets/search/recent?query=%23TolmVeskLibrarian&max_results=100&next_token=" +
                                byToken.nextToken)));
    // Seven pages of 100 have been read by now, so the eighth holds the remainder.
    EXPECT_EQ (last.tweets.size(), static_cast<size_t> (twitter::StartingTweets::count - 700));
    EXPECT_TRUE (last.nextToken.empty());
}

TEST_P (TwitterEmulatorRequestTest, WrongSearchParametersAreRefused)
{
    // Each query breaks one rule: max_results below or above the accepted range, no query, a
    // malformed next_token, and a non-numeric until_id.
    for (const auto* query :
         {"query=%23TolmVeskLibrarian&max_results=9", "query=%23TolmVeskLibrarian&max_results=101",
          "max_results=10", "query=%23TolmVeskLibrarian&next_token=zz",
          "query=%23TolmVeskLibrarian&until_id=abc"})
    {
        SCOPED_TRACE (query);
        const auto response = client.signAndSend (
            client.makeRequest (twitter::HttpMethod::get, std::string ("/2/tweets/search/recent?") + query));
        EXPECT_EQ (response.status, 400) << response.body;
        // The v2 error body carries the status as a string field, compared here as "400".
        EXPECT_EQ (test::parseJson (response)["status"].toString(), "400") << response.body;
    }
}

/** The service's documented method for deleting in v1.1, beside the DELETE the client sends. */
TEST_P (TwitterEmulatorRequestTest, V1DeletesWithPostToo)
{
    const auto posted = post ("Gone by POST [FAC:002] #TolmVeskLibrarian");
    // Goes to the v1.1 path by POST even though the suite runs in the v2 dialect, so the post
    // above uses v2 while the deletion uses v1.1.
    const auto response = client.signAndSend (client.makeRequest (
        twitter::HttpMethod::post, "/1.1/statuses/destroy/" + posted.getId().toStdString() + ".json",
        twitter::HttpBodyKind::form, "trim_user=true"));

    EXPECT_EQ (response.status, 200) << response.body;
    EXPECT_EQ (test::parseJson (response)["id_str"].toString(), posted.getId()) << response.body;
    EXPECT_NE (search (hashtagQuery, 10).tweets.front().getId(), posted.getId());
}

// Instantiated for v2 only and without a name generator, so googletest names the single instance
// by its index.
INSTANTIATE_TEST_SUITE_P (V2, TwitterEmulatorRequestTest, ::testing::Values (TwitterDialect::v2));
} // namespace
