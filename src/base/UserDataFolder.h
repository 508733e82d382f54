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

/** The folder of the user's librarian data: the preferences file, the marker
    files, the installed presets and the Twitter files live in it. On Linux it
    is "VESK/VESK TolmVESK Sound Librarian" inside the XDG config folder,
    unless this run keeps its data elsewhere (setUserDataFolderForThisRun()).
*/
inline juce::File getUserDataFolder()
{
    if (const auto& folder = user_data_folder_detail::getFolderForThisRun(); folder != juce::File())
        return folder;

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("VESK")
        .getChildFile ("VESK TolmVESK Sound Librarian");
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
