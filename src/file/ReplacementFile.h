#pragma once

#include <juce_core/juce_core.h>

namespace file
{
/** The new content of a file, written beside it and then put in its place
    in one step (POSIX systems).

    On Linux the content first goes into a file without a name (O_TMPFILE),
    which a crash simply drops; it gets a hidden name only for the moment
    between being linked into the folder and being renamed over the target.
    Where the file system refuses unnamed files it is written under a hidden
    name from the start. Either way the file is locked while it is ours, so
    that removeStaleTemporaries() can tell the leftovers of a process that
    died part-way from a save still running in another process.
*/
class ReplacementFile final
{
public:
    /** Who may read the file. */
    enum class Permissions
    {
        usual,    ///< 0666 less the process's umask, as any new file
        ownerOnly ///< exactly 0600 from its creation on, whatever the umask
    };

    /** Creates the file in folder: unnamed when allowUnnamed and the file
        system can, else under a hidden temporary name. */
    ReplacementFile (const juce::File& folder, bool allowUnnamed,
                     Permissions permissions = Permissions::usual);

    /** Closes the file and removes it, unless it has replaced its target. */
    ~ReplacementFile();

    bool isOpen() const noexcept { return descriptor >= 0; }
    bool isUnnamed() const noexcept { return isOpen() && name.isEmpty(); }

    /** Appends all the bytes; false on any failed or short write. */
    bool write (const void* data, size_t numBytes);

    /** Flushes the content to the disk and renames the file over target.
        False, leaving target as it was, when any step fails; when an unnamed
        file could not be given a name, linkRefused() says so, and the content
        may be written again with a named file. */
    bool replace (const juce::File& target);

    bool linkRefused() const noexcept { return nameRefused; }

    /** Removes the temporaries that a save killed part-way left in folder:
        only regular files named as this class names its files and locked by
        no running save. */
    static void removeStaleTemporaries (const juce::File& folder);

    /** True for a name this class gives its temporaries. */
    static bool isTemporaryName (const juce::String& fileName);

private:
    bool openUnnamed();
    bool openNamed();
    bool takeOpened (int opened);
    bool giveName();

    juce::File folder;
    juce::String name; // empty while the file has none
    int descriptor = -1;
    Permissions permissions;
    bool placed = false;
    bool nameRefused = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReplacementFile)
};
} // namespace file
