#pragma once

#include "twitter/Tweet.h"

#include <juce_core/juce_core.h>

namespace xTV200_twitter
{
/** Reads which preset program a shared tweet is about.

    A tweet counts only when it carries the librarian's hashtag (in any case).
    Its text then names the program by a bracketed reference such as
    [LEAD:007]: the preset's prefix, a colon and the program number 1-300.
    When the text holds several bracketed groups the last one decides, since
    the composer puts the reference after the user's own words, which may
    hold brackets of their own.
*/
class TweetAnalyzer final
{
public:
    /** The hashtag word, written with "#" in front. */
    static constexpr const char* hashtag = "TolmVeskLibrarian";

    explicit TweetAnalyzer (const twitter::Tweet& tweet);

    /** The same analysis; where the tweet's prefix is that of knownPrefix,
        the prefix shares knownPrefix's text instead of a copy of its own (a
        log names a few prefixes many times, and equal texts that are the
        same text compare at once). */
    TweetAnalyzer (const twitter::Tweet& tweet, const juce::String& knownPrefix);

    /** The same analysis, the tweet's hashtags judged already
        (hasLibrarianHashtag() of its list). */
    TweetAnalyzer (const twitter::Tweet& tweet, const juce::String& knownPrefix,
                   bool carriesLibrarianHashtag);

    bool isRecognised() const noexcept { return recognised; }
    const juce::String& getPresetPrefix() const noexcept { return presetPrefix; }

    /** The program number of the reference minus 1: 0-299 for a valid
        reference, any other value (-1 when the number is missing) for one
        that names no program slot. */
    int getProgramIndex() const noexcept { return programIndex; }

    static bool hasLibrarianHashtag (const twitter::Tweet& tweet);
    static bool hasLibrarianHashtag (const juce::StringArray& hashtags);

    /** True for the hashtag word in any case. */
    static bool isLibrarianHashtag (const juce::String& tag);

private:
    void readGroup (const char* start, const char* end, const juce::String& knownPrefix);

    bool recognised = false;
    juce::String presetPrefix;
    int programIndex = 0;
};
} // namespace xTV200_twitter
