#pragma once

#include "base/Singleton.h"

#include <juce_events/juce_events.h>

#include <array>
#include <map>

namespace xTV200_twitter
{
/** Which logged tweets are about which preset program: for each preset
    prefix (compared case-sensitively) and program slot, the positions of its
    tweets in the tweet log, in log order. Kept in memory only and rebuilt
    from the log (TweetStocker::rebuildRelations). Message thread only.
*/
class PresetTweetRelationHolder final : public Singleton<PresetTweetRelationHolder>,
                                        private juce::DeletedAtShutdown
{
public:
    static constexpr int numProgramSlots = 300;

    /** One list of tweet positions per program slot. */
    using PresetTweetIndexes = std::array<juce::Array<int>, numProgramSlots>;

    PresetTweetRelationHolder() = default;

    /** Forgets every relation; the lists keep their storage for the next rebuild. */
    void clear();

    /** Relates the tweet at tweetPosition to a program; an empty prefix or a
        program index outside 0-299 is ignored. */
    void add (int programIndex, const juce::String& prefix, int tweetPosition);

    /** The positions for that program in log order; empty for an unknown
        prefix or a program index outside 0-299. */
    juce::Array<int> getTweetPositions (const juce::String& prefix, int programIndex) const;

private:
    std::map<juce::String, PresetTweetIndexes> relations;

    // The lists of the prefix last added to: a log relates runs of tweets of
    // one preset, and looking the prefix up in the map took most of add().
    juce::String lastPrefix;
    PresetTweetIndexes* lastIndexes = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetTweetRelationHolder)
};
} // namespace xTV200_twitter
