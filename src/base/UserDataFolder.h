#pragma once

#include <juce_core/juce_core.h>

/** The folder of the user's configuration files: $XDG_CONFIG_HOME when it
    names an absolute path, else ~/.config, as the XDG base directory rules
    ask. The framework's own application data folder is always ~/.config.
*/
inline juce::File getUserConfigFolder()
{
    const auto configHome = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});

    // Only a path from the root counts: the framework would also take one
    // starting with "~", which the shell has not expanded and XDG calls relative.
    if (configHome.startsWithChar ('/'))
        return juce::File (configHome);

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}

/** The folder of the user's librarian data: the preferences file, the marker
    files, the installed presets and the Twitter files live in it. On Linux it
    is "VESK/VESK TolmVESK Sound Librarian" inside the user's config folder.
*/
inline juce::File getUserDataFolder()
{
    return getUserConfigFolder().getChildFile ("VESK").getChildFile ("VESK TolmVESK Sound Librarian");
}
