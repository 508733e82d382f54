#pragma once

#include <juce_core/juce_core.h>

namespace xTV200_twitter
{
/** The sub-folder "Twitter" of the folder that holds the preferences file,
    where the tweet log and the new-tweet counts are kept; created when it is
    missing. */
inline juce::File getTwitterDataFolder (const juce::File& preferencesFolder)
{
    const auto folder = preferencesFolder.getChildFile ("Twitter");
    folder.createDirectory();
    return folder;
}
} // namespace xTV200_twitter
