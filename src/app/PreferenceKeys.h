#pragma once

/** The names of the settings in the preferences file.

    Each setting is a child element of the file's root named by its key, with
    the value in the attribute "Value". The names are stored in users' files:
    never change their spelling.
*/
namespace xTV200_preferences::PreferenceKeys
{
inline constexpr const char* MidiPortAutoScan = "MidiPortAutoScan";
inline constexpr const char* AutoReceive = "AutoReceive";
inline constexpr const char* WarnBeforeWriting = "WarnBeforeWriting";
inline constexpr const char* VerifyLibraryWrites = "VerifyLibraryWrites";
inline constexpr const char* VerifyProgramWrites = "VerifyProgramWrites";
/** Before a write, read the programs it will overwrite and keep them as a backup. */
inline constexpr const char* ReadBeforeWrite = "ReadBeforeWrite";
/** How many backups (see LibraryBackups) are kept; the oldest go first. */
inline constexpr const char* BackupCount = "BackupCount";
inline constexpr const char* MidiInPort = "MidiInPort";
inline constexpr const char* MidiOutPort = "MidiOutPort";
inline constexpr const char* LastSavedFolder = "LastSavedFolder";
inline constexpr const char* ShowPresetWindow = "ShowPresetWindow";
inline constexpr const char* ProgramListHeight = "ProgramListHeight";

inline constexpr const char* TwitterEnable = "TwitterEnable";
inline constexpr const char* TwitterUserName = "TwitterUserName";
inline constexpr const char* TwitterUserID = "TwitterUserID";
inline constexpr const char* TwitterMaxLogSize = "TwitterMaxLogSize";
inline constexpr const char* TwitterShortUrlLength = "TwitterShortUrlLength";
inline constexpr const char* TwitterShortUrlLengthHttps = "TwitterShortUrlLengthHttps";

/** Where the Twitter client finds the service. No default is stored: a
    missing value means the default of twitter::TwitterServiceSettings. The
    consumer secret is not among them: it lives in its own owner-only file. */
inline constexpr const char* TwitterApiBaseUrl = "TwitterApiBaseUrl";
inline constexpr const char* TwitterDialect = "TwitterDialect";
inline constexpr const char* TwitterWebBaseUrl = "TwitterWebBaseUrl";
inline constexpr const char* TwitterConsumerKey = "TwitterConsumerKey";
inline constexpr const char* TwitterCaFile = "TwitterCaFile";

inline constexpr const char* MainWindowPositionX = "MainWindowPositionX";
inline constexpr const char* MainWindowPositionY = "MainWindowPositionY";
inline constexpr const char* MainWindowWidth = "MainWindowWidth";
inline constexpr const char* MainWindowHeight = "MainWindowHeight";

/** Reserved: nothing reads or writes it. */
inline constexpr const char* MainWindowSplitPosition = "MainWindowSplitPosition";

inline constexpr const char* PresetWindowPositionX = "PresetWindowPositionX";
inline constexpr const char* PresetWindowPositionY = "PresetWindowPositionY";
inline constexpr const char* PresetWindowWidth = "PresetWindowWidth";
inline constexpr const char* PresetWindowHeight = "PresetWindowHeight";

inline constexpr const char* DebugWindowPositionX = "DebugWindowPositionX";
inline constexpr const char* DebugWindowPositionY = "DebugWindowPositionY";
inline constexpr const char* DebugWindowWidth = "DebugWindowWidth";
inline constexpr const char* DebugWindowHeight = "DebugWindowHeight";

inline constexpr const char* DuplicatesWindowPositionX = "DuplicatesWindowPositionX";
inline constexpr const char* DuplicatesWindowPositionY = "DuplicatesWindowPositionY";
inline constexpr const char* DuplicatesWindowWidth = "DuplicatesWindowWidth";
inline constexpr const char* DuplicatesWindowHeight = "DuplicatesWindowHeight";
} // namespace xTV200_preferences::PreferenceKeys
