// The seed replies of the reply analysis fuzz targets must be replies the
// analysers accept, or the fuzzers start from nothing.

#include "fuzz/TwitterReplyChecks.h"

#include <gtest/gtest.h>

namespace
{
juce::String seedReply (const char* folder, const char* name)
{
    juce::MemoryBlock bytes;
    const auto file = juce::File (TOLMVESK_TEST_FIXTURES_DIR)
                          .getSiblingFile ("fuzz")
                          .getChildFile ("corpus")
                          .getChildFile (folder)
                          .getChildFile (name);

    if (! file.loadFileAsData (bytes))
        ADD_FAILURE() << "missing seed " << file.getFullPathName();

    return fuzz::bytesAsReplyText (bytes.getData(), bytes.getSize());
}

TEST (TwitterReplySeeds, SearchesAndTweetsAreRead)
{
    twitter::TwitterSearchResultAnalyzer v1 (
        twitter::TwitterJson::parse (seedReply ("twitter_v1", "search.json")));
    EXPECT_TRUE (v1.analyze());
    EXPECT_EQ (v1.getTweets().size(), 2u);
    EXPECT_TRUE (
        twitter::TweetJsonAnalyzer (twitter::TwitterJson::parse (seedReply ("twitter_v1", "status.json")))
            .isSuccess());

    twitter::TwitterV2SearchResultAnalyzer v2 (
        twitter::TwitterJson::parse (seedReply ("twitter_v2", "search.json")));
    EXPECT_TRUE (v2.analyze());
    EXPECT_EQ (v2.getTweets().size(), 2u);
    EXPECT_EQ (v2.getNextToken(), "b26v89c19zqg8o3fr5");
    EXPECT_TRUE (twitter::TweetV2JsonAnalyzer::forReply (
                     twitter::TwitterJson::parse (seedReply ("twitter_v2", "posted.json")))
                     .isSuccess());
}

TEST (TwitterReplySeeds, ErrorSeedsAreErrors)
{
    EXPECT_EQ (twitter::TwitterReplyAnalyzer (seedReply ("twitter_v1", "errors.json")).getErrorCode(), 88);
    EXPECT_EQ (twitter::TwitterReplyAnalyzer (seedReply ("twitter_v1", "errors-text.json")).getErrorCode(),
               -2);
    EXPECT_EQ (
        twitter::TwitterV2ReplyAnalyzer (seedReply ("twitter_v2", "problem-rate-limit.json")).getErrorCode(),
        88);
    EXPECT_EQ (
        twitter::TwitterV2ReplyAnalyzer (seedReply ("twitter_v2", "problem-usage-cap.json")).getErrorCode(),
        88);
    EXPECT_EQ (twitter::TwitterV2ReplyAnalyzer (seedReply ("twitter_v2", "errors.json")).getErrorCode(), 32);
}
} // namespace
