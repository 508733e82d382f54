#pragma once

#include "data/PresetLibrary.h"

#include <juce_core/juce_core.h>

namespace xTV200_twitter
{
/** The text of a tweet about a preset program: a fixed beginning that names
    the program, the user's own words, and a fixed end with the bracketed
    reference and the hashtag by which searches find the tweet again, e.g.
    [TolmVESK's "Lead" sound] Sounds great! [LEAD:007] #TolmVeskLibrarian
*/
class ProgramMovieTweetGenerator
{
public:
    /** Under today's service every URL counts as this many characters,
        whatever its length. */
    static constexpr int urlLength = 23;

    /** The length the tweet dialog's counter starts from. */
    static constexpr int counterLength = 140;

    /** A composed tweet this long or longer is refused before sending. */
    static constexpr int maximumComposedLength = 800;

    /** The program at programIndex (0-299) of the preset at presetIndex of
        the installed presets. */
    ProgramMovieTweetGenerator (int presetIndex, int programIndex);

    /** The same for the presets of the given list. */
    ProgramMovieTweetGenerator (const xTV200_data::PresetLibrary& presets, int presetIndex, int programIndex);

    virtual ~ProgramMovieTweetGenerator() = default;

    const juce::String& getPrefix() const noexcept { return prefix; }
    const juce::String& getSuffix() const noexcept { return suffix; }

    /** Characters of prefix and suffix together. */
    int getFixedLength() const noexcept { return prefix.length() + suffix.length(); }

    juce::String compose (const juce::String& body) const { return prefix + body + suffix; }

    /** What the tweet dialog's counter shows: may be negative, and counts
        every character of the body, URLs included at their full length. */
    int getCharactersLeft (const juce::String& body) const
    {
        return counterLength - getFixedLength() - body.length();
    }

    /** True for an empty body or a composed tweet of the maximum length or
        more: such a tweet is not sent. */
    bool isRefused (const juce::String& body) const;

    /** The length the service counts for the composed tweet: every URL of
        the body as urlLength characters. */
    int getServiceLength (const juce::String& body) const;

    /** The length the service counts for text: every "http://" or "https://"
        run up to the next white space as urlLength characters. */
    static int countServiceLength (const juce::String& text);

private:
    juce::String prefix, suffix;
};
} // namespace xTV200_twitter
