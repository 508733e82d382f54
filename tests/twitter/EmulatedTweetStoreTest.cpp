#include "twitter/emulator/EmulatedTweetStore.h"
#include "twitter/emulator/EmulatedTweetText.h"
#include "twitter/emulator/EmulatedUserTable.h"
#include "twitter/emulator/StartingTweets.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <regex>
#include <set>

namespace
{
using twitter::EmulatedTweet;
using twitter::EmulatedTweetStore;
using twitter::EmulatedTweetText;
using twitter::StartingTweets;
using Outcome = EmulatedTweetStore::Outcome;

constexpr std::time_t startTime = 1796000000; // in 2026

TEST (StartingTweets, AreTheSameAtEveryStartAndReferToTheFactoryPrograms)
{
    unsigned firstUrls = 0, secondUrls = 0;
    const auto first = StartingTweets::make (startTime, firstUrls);
    const auto second = StartingTweets::make (startTime, secondUrls);
    ASSERT_EQ (first.size(), static_cast<size_t> (StartingTweets::count));
    ASSERT_GT (first.size(), 700u);

    const std::regex reference (R"(\[FAC:(\d{3})\])");
    std::set<std::string> texts;
    int withUrl = 0, withOtherHashtag = 0, lowerCaseHashtag = 0;

    for (size_t i = 0; i < first.size(); ++i)
    {
        const auto& tweet = first[i];
        SCOPED_TRACE (tweet.text);
        EXPECT_EQ (tweet.text, second[i].text);
        EXPECT_EQ (tweet.id, second[i].id);
        EXPECT_EQ (tweet.getIdText().size(), 19u);

        if (i > 0)
        {
            EXPECT_GT (tweet.id, first[i - 1].id);
            EXPECT_GT (tweet.createdAt, first[i - 1].createdAt);
        }

        EXPECT_LT (tweet.createdAt, startTime);
        EXPECT_GT (tweet.createdAt, startTime - 200 * 24 * 3600);
        EXPECT_NE (twitter::EmulatedUserTable::findById (tweet.userId), nullptr);

        std::smatch match;
        ASSERT_TRUE (std::regex_search (tweet.text, match, reference));
        const auto program = std::stoi (match[1]);
        EXPECT_GE (program, 1);
        EXPECT_LE (program, StartingTweets::programsPerBundle);

        const auto hashtag = std::find_if (
            tweet.hashtags.begin(), tweet.hashtags.end(),
            [] (const auto& tag) { return juce::String (tag).equalsIgnoreCase (StartingTweets::hashtag); });
        EXPECT_NE (hashtag, tweet.hashtags.end());
        lowerCaseHashtag += hashtag != tweet.hashtags.end() && *hashtag == "tolmvesklibrarian";
        withOtherHashtag += tweet.hashtags.size() > 1;
        withUrl += ! tweet.urls.empty();
        texts.insert (tweet.text);
    }

    EXPECT_GT (withUrl, 50);
    EXPECT_GT (withOtherHashtag, 50);
    EXPECT_GT (lowerCaseHashtag, 10);
    EXPECT_GT (texts.size(), 600u); // varied, not one text over and over
}

TEST (EmulatedTweetText, ShortensUrlsAndFindsHashtags)
{
    const struct
    {
        const char* written;
        std::vector<std::string> hashtags;
        std::vector<std::string> urls;
    } cases[] = {
        {"Plain text", {}, {}},
        {"#one and #Two_2 #", {"one", "Two_2"}, {}},
        {"C#minor is no hashtag, #this is", {"this"}, {}},
        {"See https://example.com/a?b=c#frag and http://example.org #tag",
         {"tag"},
         {"https://example.com/a?b=c#frag", "http://example.org"}},
    };

    unsigned number = 0;

    for (const auto& [written, hashtags, urls] : cases)
    {
        SCOPED_TRACE (written);
        const auto tweet = EmulatedTweetText::makeTweet (written, number);
        EXPECT_EQ (tweet.hashtags, hashtags);
        ASSERT_EQ (tweet.urls.size(), urls.size());

        for (size_t i = 0; i < urls.size(); ++i)
        {
            EXPECT_EQ (tweet.urls[i].second, urls[i]);
            EXPECT_EQ (tweet.urls[i].first.size(), 23u);
            EXPECT_NE (tweet.text.find (tweet.urls[i].first), std::string::npos);
            EXPECT_EQ (tweet.text.find (urls[i]), std::string::npos);
        }
    }

    EXPECT_NE (EmulatedTweetText::makeShortUrl (1), EmulatedTweetText::makeShortUrl (2));
    EXPECT_EQ (EmulatedTweetText::countCharacters ("\xe5\xa4\x9c pad"), 5u);
}

TEST (EmulatedTweetStore, PostsCountUrlsAsShortLinksAndRefuseLongOrRepeatedTexts)
{
    EmulatedTweetStore store (startTime);
    const auto& musician = twitter::EmulatedUserTable::getMusician();
    const std::string url = "https://example.com/" + std::string (200, 'x');
    EmulatedTweet made;

    // 257 characters and a link that counts 23: 280 in all.
    EXPECT_EQ (store.post (musician.id, std::string (256, 'a') + " " + url, made), Outcome::done);
    EXPECT_EQ (store.post (musician.id, std::string (281, 'b'), made), Outcome::tooLong);
    EXPECT_EQ (store.post (musician.id, "once", made), Outcome::done);
    EXPECT_EQ (store.post (musician.id, "once", made), Outcome::duplicate);

    // Another user may say the same.
    const auto& other = twitter::EmulatedUserTable::getUsers()[1];
    EXPECT_EQ (store.post (other.id, "once", made), Outcome::done);
}

TEST (EmulatedTweetStore, RetweetsOnceAndDeletesOnlyOwnTweets)
{
    EmulatedTweetStore store (startTime);
    const auto& musician = twitter::EmulatedUserTable::getMusician();
    const auto page = store.search ("#TolmVeskLibrarian", 0, 100);
    const auto others = std::find_if (page.tweets.begin(), page.tweets.end(),
                                      [&] (const auto& tweet) { return tweet.userId != musician.id; });
    ASSERT_NE (others, page.tweets.end());

    EmulatedTweet made, removed;
    ASSERT_EQ (store.retweet (musician.id, others->id, made), Outcome::done);
    EXPECT_EQ (made.retweetOf, others->id);
    EXPECT_EQ (made.userId, musician.id);
    EXPECT_EQ (store.retweet (musician.id, others->id, made), Outcome::alreadyRetweeted);
    EXPECT_EQ (store.retweet (musician.id, 1, made), Outcome::notFound);

    EXPECT_EQ (store.destroy (musician.id, others->id, removed), Outcome::notOwn);
    EXPECT_EQ (store.destroy (others->userId, others->id, removed), Outcome::done);
    EXPECT_EQ (store.destroy (others->userId, others->id, removed), Outcome::notFound);
}
} // namespace
