// What a post's reply leaves out, filled in so that the posted tweet relates
// to its program like a found one.

#include "sharing/PostedTweetCompleter.h"
#include "sharing/TweetAnalyzer.h"
#include "twitter/CreatedAt.h"

#include <gtest/gtest.h>

namespace
{
using xTV200_twitter::PostedTweetCompleter;

TEST (PostedTweetCompleter, FindsTheHashtagsOfTheText)
{
    struct Case
    {
        juce::String text;
        juce::StringArray tags;
    };

    const Case cases[] = {
        {"[TolmVESK's \"Lead\" sound] Nice [LEAD:007] #TolmVeskLibrarian", {"TolmVeskLibrarian"}},
        {"#first words #second_one, #third.", {"first", "second_one", "third"}},
        {"a lone # and a trailing #", {}},
        {juce::String::fromUTF8 ("#シンセ と #TolmVeskLibrarian"), {juce::String::fromUTF8 ("シンセ"), "TolmVeskLibrarian"}},
        {"no tags at all", {}},
    };

    for (const auto& c : cases)
        EXPECT_EQ (PostedTweetCompleter::findHashtags (c.text), c.tags) << c.text;
}

TEST (PostedTweetCompleter, FillsInOnlyWhatTheReplyLeftOut)
{
    const PostedTweetCompleter completer ("42", "musician");
    const auto postedAt = juce::Time (2026, 11, 13, 10, 45, 30, 0, false);

    twitter::Tweet bare;
    bare.setId ("1001");
    bare.setText ("Warm [LEAD:007] #TolmVeskLibrarian");

    const auto completed = completer.complete (bare, postedAt);
    EXPECT_EQ (completed.getHashtags(), juce::StringArray ("TolmVeskLibrarian"));
    EXPECT_EQ (completed.getFromUser().getUserId(), "42");
    EXPECT_EQ (completed.getFromUser().getScreenName(), "musician");
    EXPECT_EQ (completed.getDate(), "2026-12-13T10:45:30.000Z");
    EXPECT_EQ (twitter::parseCreatedAt (completed.getDate()), postedAt);
    EXPECT_EQ (completed.getId(), "1001");
    EXPECT_EQ (completed.getText(), bare.getText());

    const xTV200_twitter::TweetAnalyzer analyzer (completed);
    EXPECT_TRUE (analyzer.isRecognised()) << "related to its program";
    EXPECT_EQ (analyzer.getPresetPrefix(), "LEAD");
    EXPECT_EQ (analyzer.getProgramIndex(), 6);

    auto full = bare;
    full.addHashtag ("tolmvesklibrarian");
    full.setFromUser (twitter::TwitterUser ("7", "Someone", "someone", "http://pictures/7.png"));
    full.setDate ("Wed Aug 27 13:08:45 +0000 2008");
    EXPECT_EQ (completer.complete (full, postedAt), full) << "what the reply carried stays";
}
} // namespace
