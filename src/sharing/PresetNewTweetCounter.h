#pragma once

#include "data/PresetLibrary.h"
#include "sharing/NewPresetTweetCounter.h"
#include "sharing/NewPresetTweetHolder.h"

namespace xTV200_twitter
{
/** The program list's view of the new-tweet counts: a preset is named there
    by its index among the installed presets, the counts by its prefix.
    Both references must outlive the counter. Message thread only.
*/
class PresetNewTweetCounter final : public NewPresetTweetCounter
{
public:
    PresetNewTweetCounter (const xTV200_data::PresetLibrary& installedPresets,
                           const NewPresetTweetHolder& newTweets)
        : presets (installedPresets)
        , counts (newTweets)
    {
    }

    int getNewTweetCount (int presetIndex, int programIndex) const override
    {
        if (! juce::isPositiveAndBelow (presetIndex, presets.getNumPresets()))
            return 0;

        return counts.getCount (presets.getPreset (presetIndex).getInformation().prefix, programIndex);
    }

private:
    const xTV200_data::PresetLibrary& presets;
    const NewPresetTweetHolder& counts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetNewTweetCounter)
};
} // namespace xTV200_twitter
