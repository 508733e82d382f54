#pragma once

#include "data/PresetLibrary.h"

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** The presets a twitter command may name by their prefix: the installed
    ones in installation order or, before the librarian has installed any,
    the factory bundle it installs at its first start. Nothing is installed
    here: the tool only reads.
*/
class TwitterPresets final
{
public:
    /** Reads the installed presets (those read before a damaged one stay). */
    TwitterPresets();

    /** The index in getLibrary() of the first preset with that prefix
        (compared case-sensitively, as tweets name it); -1 for none. */
    int findPrefix (const juce::String& prefix) const;

    /** Makes a PRESET operand the only preset of the library: a preset file
        (.tvpreset or .itvpreset), or the prefix of one of the presets above.
        On failure writes why to err and returns the exit status; 0 on
        success, the preset then at index 0. */
    int choose (const juce::String& operand, std::ostream& err);

    const xTV200_data::PresetLibrary& getLibrary() const noexcept { return presets; }

private:
    void readInstalled();
    void readFactoryBundle();

    xTV200_data::PresetLibrary presets;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterPresets)
};
} // namespace tolmvesk
