#pragma once

#include "file/LibraryBackups.h"

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** "backups [--json]": the copies kept before receives and writes, newest
    first, one tab-separated line each (UTC date, kind, file); the JSON form
    is an array of objects with "file", "time" (ISO 8601, UTC) and "kind"
    ("receive" or "write").

    @param arguments  the arguments after the command's name
*/
int runBackupsCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);

/** The copies receive and write keep: the librarian's folder, the last 20. */
xTV200_file::LibraryBackups makeToolBackups();

/** The folder makeToolBackups() keeps its copies in, for messages. */
juce::String backupsFolderName();

/** Says that nothing was replaced because the copy failed; returns the exit status. */
int reportBackupFailure (std::ostream& err, const juce::String& message);
} // namespace tolmvesk
