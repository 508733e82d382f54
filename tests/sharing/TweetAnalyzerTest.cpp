// Which preset program a shared tweet is about, read from its hashtag and the
// bracketed reference in its text.

#include "sharing/TweetAnalyzer.h"
#include "sharing/SharingFixtures.h"

#include <gtest/gtest.h>

namespace
{
using xTV200_twitter::TweetAnalyzer;

struct ReferenceCase
{
    const char* text;
    const char* hashtag;
    bool recognised;
    const char* prefix;
    int programIndex;
};

class TweetReference : public ::testing::TestWithParam<ReferenceCase>
{
};

TEST_P (TweetReference, IsReadFromTheLastBracketedGroup)
{
    const auto& c = GetParam();
    const TweetAnalyzer analyzer (test::makeSharedTweet (1, juce::String::fromUTF8 (c.text), c.hashtag));

    EXPECT_EQ (analyzer.isRecognised(), c.recognised) << c.text;

    if (c.recognised)
    {
        EXPECT_EQ (analyzer.getPresetPrefix(), juce::String::fromUTF8 (c.prefix)) << c.text;
        EXPECT_EQ (analyzer.getProgramIndex(), c.programIndex) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P (
    Texts, TweetReference,
    ::testing::Values (
        ReferenceCase{"[TolmVESK's Lead sound] Great! [LEAD:007] #TolmVeskLibrarian", "TolmVeskLibrarian",
                      true, "LEAD", 6},
        ReferenceCase{"Good one [FAC:001] #tolmvesklibrarian", "tolmvesklibrarian", true, "FAC", 0},
        ReferenceCase{"[FAC:300]", "TOLMVESKLIBRARIAN", true, "FAC", 299},
        ReferenceCase{"Just words #TolmVeskLibrarian", "TolmVeskLibrarian", false, "", 0},
        ReferenceCase{"[FAC:007] without the hashtag", "", false, "", 0},
        ReferenceCase{"[FAC:007] another hashtag", "TolmVesk", false, "", 0},
        ReferenceCase{"[ABC] no colon", "TolmVeskLibrarian", true, "ABC", -1},
        ReferenceCase{"[FAC:] empty number", "TolmVeskLibrarian", true, "FAC", -1},
        ReferenceCase{"[FAC:abc] not a number", "TolmVeskLibrarian", true, "FAC", -1},
        ReferenceCase{"[FAC:000] zero", "TolmVeskLibrarian", true, "FAC", -1},
        ReferenceCase{"[FAC:301] past the last slot", "TolmVeskLibrarian", true, "FAC", 300},
        ReferenceCase{"[FAC:99999999999999999999] huge", "TolmVeskLibrarian", true, "FAC", 2147483646},
        ReferenceCase{"[FAC:-99999999999999999999] huge", "TolmVeskLibrarian", true, "FAC", -2147483647 - 1},
        ReferenceCase{"[FAC:12:34]", "TolmVeskLibrarian", true, "FAC", 11},
        ReferenceCase{"unclosed [USR:010", "TolmVeskLibrarian", true, "USR", 9},
        ReferenceCase{"ends with [", "TolmVeskLibrarian", false, "", 0},
        ReferenceCase{"[FAC:002] then [", "TolmVeskLibrarian", true, "FAC", 1},
        ReferenceCase{"[FAC:002] then [USR:005]", "TolmVeskLibrarian", true, "USR", 4},
        ReferenceCase{"[A[B:1] a group inside a group", "TolmVeskLibrarian", true, "B", 0},
        ReferenceCase{"[FAC: +7]", "TolmVeskLibrarian", true, "FAC", 6},
        ReferenceCase{"[FAC:\t-5x]", "TolmVeskLibrarian", true, "FAC", -6},
        ReferenceCase{"[[", "TolmVeskLibrarian", true, "[", -1},
        ReferenceCase{"[]", "TolmVeskLibrarian", true, "", -1},
        ReferenceCase{"[FAC:002] \xe9\x9f\xb3[", "TolmVeskLibrarian", true, "FAC", 1},
        ReferenceCase{"[FAC:004 ] [USR:x]y] ]", "TolmVeskLibrarian", true, "USR", -1},
        ReferenceCase{"[fac:002] prefix case kept", "TolmVeskLibrarian", true, "fac", 1},
        ReferenceCase{"[\xe9\x9f\xb3:002] wide prefix", "TolmVeskLibrarian", true, "\xe9\x9f\xb3", 1}));

TEST (TweetAnalyzer, AnyOfSeveralHashtagsCounts)
{
    auto tweet = test::makeSharedTweet (1, "[FAC:003]", "synth");
    tweet.addHashtag ("TolmVeskLibrarian");

    EXPECT_TRUE (TweetAnalyzer (tweet).isRecognised());
}
} // namespace

namespace
{
TEST (TweetAnalyzer, TheHashtagMatchesInAnyCaseAndNothingElse)
{
    for (const auto* tag : {"TolmVeskLibrarian", "tolmvesklibrarian", "TOLMVESKLIBRARIAN", "tOLMvESKlIBRARIAN"})
        EXPECT_TRUE (TweetAnalyzer::isLibrarianHashtag (tag)) << tag;

    // The last one has a Kelvin sign where the "k" should be.
    for (const auto* tag : {"", "TolmVesk", "TolmVeskLibraria", "TolmVeskLibrarians", "TolmVeskLibrarian ",
                            "TolmVesk_Librarian", "TolmVeskLibrarian\xc3\xa9", "\xc3\xa9TolmVeskLibrarian",
                            "TolmVes\xe2\x84\xaaLibrarian"})
        EXPECT_FALSE (TweetAnalyzer::isLibrarianHashtag (juce::String::fromUTF8 (tag))) << tag;
}
} // namespace

namespace
{
// A prefix read from text shares a known prefix's text only where it is that
// text; every analysis is the one made without a known prefix.
TEST (TweetAnalyzer, AKnownPrefixChangesNothingButWhereTheTextIsKept)
{
    const juce::StringArray knownPrefixes{"", "FAC", "FA", "FACX", "fac", "USR", "LEAD", "[", "B",
                                          juce::String::fromUTF8 ("\xe9\x9f\xb3"), "FAC:002"};

    for (const auto* text :
         {"[FAC:001] #TolmVeskLibrarian", "[FAC] no number", "[FA:002]", "[FACX:003]", "[fac:004]", "[]",
          "[[", "[A[B:1]", "[USR:x]y]", "no reference", "[LEAD:007", "[\xe9\x9f\xb3:002]", "[\xc0\x80:003]",
          "[FAC\xc3\xa9:005]"})
    {
        const auto tweet = test::makeSharedTweet (1, juce::String (juce::CharPointer_UTF8 (text)));
        const TweetAnalyzer plain (tweet);

        for (const auto& known : knownPrefixes)
        {
            const TweetAnalyzer shared (tweet, known);
            EXPECT_EQ (shared.isRecognised(), plain.isRecognised()) << text << " / " << known;
            EXPECT_EQ (shared.getPresetPrefix(), plain.getPresetPrefix()) << text << " / " << known;
            EXPECT_EQ (shared.getPresetPrefix().toStdString(), plain.getPresetPrefix().toStdString());
            EXPECT_EQ (shared.getProgramIndex(), plain.getProgramIndex()) << text << " / " << known;
        }
    }

    const TweetAnalyzer shared (test::makeSharedTweet (1, "[FAC:001]"), knownPrefixes[1]);
    EXPECT_EQ (shared.getPresetPrefix().getCharPointer(), knownPrefixes[1].getCharPointer());
}
} // namespace

namespace
{
/** The hashtag test letter by letter: ASCII letters compared case-blind one
    by one, and the framework's case-blind comparison for a tag from its first
    byte outside ASCII on. */
bool isLibrarianHashtagByLetters (const juce::String& tag)
{
    const auto toLower = [] (unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : int (c); };
    const std::string word (TweetAnalyzer::hashtag);
    const auto* bytes = tag.toRawUTF8();
    size_t i = 0;

    for (; bytes[i] != 0; ++i)
    {
        const auto c = static_cast<unsigned char> (bytes[i]);

        if (c >= 0x80)
            return tag.equalsIgnoreCase (TweetAnalyzer::hashtag);

        if (i >= word.size() || toLower (c) != toLower (static_cast<unsigned char> (word[i])))
            return false;
    }

    return i == word.size();
}

TEST (TweetAnalyzer, TheHashtagTestAgreesWithComparingLetterByLetter)
{
    // Characters one case bit away from a letter that are not letters ('@'
    // and '`', '[' and '{'), wide characters anywhere, and broken sequences.
    for (const auto* tag :
         {"TolmVeskLibrarian", "tolmvesklibrarian", "TOLMVESKLIBRARIAN", "TolmVeskLibraria", "TolmVeskLibrariann",
          "TolmVeskLibrarian\x01", "TolmVeskLibrarian\x7f", "\x14olmVeskLibrarian", "TolmVeskLibraria\x0e",
          "TolmVeskLibraria\xce", "TolmVeskLibrarian\xc3\xa9", "T\xc3\xb6lmVeskLibrarian", "TolmVes\xe2\x84\xaaLibrarian",
          "TolmVeskLibr\xc3\xa1rian", "\xc0\x80", "TolmVeskLibrarian\xc0", "", "@", "`olmVeskLibrarian",
          "TolmVeskLibrarian ", " TolmVeskLibrarian", "TolmVesk", "TOLMVESKlibrarian"})
    {
        const juce::String text{juce::CharPointer_UTF8 (tag)};
        EXPECT_EQ (TweetAnalyzer::isLibrarianHashtag (text), isLibrarianHashtagByLetters (text)) << tag;
    }
}
} // namespace
