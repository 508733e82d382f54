#pragma once

#include <juce_core/juce_core.h>

namespace user_data_folder_detail
{
/** The folder a run set in place of the user's; a default File when none. */
inline juce::File& getFolderForThisRun()
{
    static juce::File folder;
    return folder;
}
} // namespace user_data_folder_detail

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
    is "VESK/VESK TolmVESK Sound Librarian" inside the user's config folder,
    unless this run keeps its data elsewhere (setUserDataFolderForThisRun()).
*/
inline juce::File getUserDataFolder()
{
    if (const auto& folder = user_data_folder_detail::getFolderForThisRun(); folder != juce::File())
        return folder;

    return getUserConfigFolder().getChildFile ("VESK").getChildFile ("VESK TolmVESK Sound Librarian");
}

/** From now on this process keeps all its data in folder and never touches
    the user's own (a run against an emulated service does this); a default
    File goes back to the user's folder. Message thread, before the first
    object that reads the folder is created.
*/
inline void setUserDataFolderForThisRun (const juce::File& folder)
{
    user_data_folder_detail::getFolderForThisRun() = folder;
}
