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

// Punctuation, spaces and symbols beyond ASCII end a tag as ASCII ones do,
// or a tag written before them is not the librarian's.
TEST (PostedTweetCompleter, EndsAHashtagAtPunctuationSpacesAndSymbolsOfAnyScript)
{
    struct Case
    {
        const char* name;
        juce::juce_wchar end;
    };

    const Case cases[] = {
        {"C1 control", 0x85},
        {"no-break space", 0xa0},
        {"inverted question mark", 0xbf},
        {"left guillemet", 0xab},
        {"multiplication sign", 0xd7},
        {"division sign", 0xf7},
        {"en space", 0x2002},
        {"zero width space", 0x200b},
        {"ellipsis", 0x2026},
        {"euro sign", 0x20ac},
        {"rightwards arrow", 0x2192},
        {"black heart suit", 0x2665},
        {"last of the symbols", 0x2bff},
        {"supplemental punctuation", 0x2e2e},
        {"ideographic space", 0x3000},
        {"ideographic full stop", 0x3002},
        {"corner bracket", 0x300c},
        {"wavy dash", 0x3030},
        {"variation selector 16", 0xfe0f},
        {"vertical comma", 0xfe10},
        {"small full stop", 0xfe52},
        {"zero width no-break space", 0xfeff},
        {"full-width exclamation mark", 0xff01},
        {"full-width full stop", 0xff0e},
        {"full-width colon", 0xff1a},
        {"full-width commercial at", 0xff20},
        {"full-width left square bracket", 0xff3b},
        {"full-width grave accent", 0xff40},
        {"full-width left curly bracket", 0xff5b},
        {"half-width katakana middle dot", 0xff65},
        {"replacement character", 0xfffd},
        {"mahjong tile", 0x1f000},
        {"musical keyboard", 0x1f3b9},
        {"last pictograph", 0x1faff},
        {"tag letter", 0xe0067},
    };

    for (const auto& c : cases)
    {
        const auto text = "Warm #TolmVeskLibrarian" + juce::String::charToString (c.end) + "after #next";
        EXPECT_EQ (PostedTweetCompleter::findHashtags (text), juce::StringArray ("TolmVeskLibrarian", "next"))
            << c.name;
    }
}

// Letters, marks and digits of every script stay in a tag, and so do the
// marks the service's own hashtags run on through.
TEST (PostedTweetCompleter, KeepsLettersMarksAndDigitsOfAnyScriptInAHashtag)
{
    const char* const tags[] = {
        "Caf\xc3\xa9",                          // accented Latin
        "\xc2\xaa\xc2\xb5\xc2\xba",             // the letters among Latin-1's symbols
        "Lead42_warm",                          // digits and underscore
        "e\xcc\x81t\xc3\xa9",                   // combining acute accent
        "\xe3\x82\xb7\xe3\x83\xb3\xe3\x82\xbb", // katakana
        "\xe3\x81\x8a\xe3\x81\xa8",             // hiragana
        "\xe9\x9f\xb3\xe8\x89\xb2\xe3\x80\x85", // kanji and the iteration mark
        "\xec\x8b\xa0\xec\x8a\xa4",             // Hangul
        "\xd9\xa4\xd9\xa2",                     // Arabic-Indic digits
        "Tolm\xef\xbc\xbfVesk",                 // full-width low line
        "\xef\xbc\xb4\xef\xbd\x8f\xef\xbc\x91", // full-width letters and digit
        "col\xc2\xb7lecci\xc3\xb3",             // Catalan middle dot
        "\xd9\x85\xdb\x8c\xe2\x80\x8c\xd8\xae\xd9\x88\xd8\xa7\xd9\x87\xd9\x85", // zero width non-joiner
        "\xe3\x83\x89\xe3\x83\xac\xe3\x80\x9c\xe3\x83\x89",                     // wave dash
        "\xe2\x83\x9d",                                                         // combining enclosing circle
    };

    for (const auto* tag : tags)
    {
        const auto expected = juce::String::fromUTF8 (tag);
        EXPECT_EQ (PostedTweetCompleter::findHashtags ("#" + expected + " end"), juce::StringArray (expected))
            << expected;
    }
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
