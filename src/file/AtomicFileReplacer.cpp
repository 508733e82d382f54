#include "file/AtomicFileReplacer.h"

#include "file/FileResultCodes.h"
#include "file/ReplacementFile.h"

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
#include <sys/stat.h>
#endif

namespace file
{
namespace
{
juce::File resolveLinks (const juce::File& target)
{
    return target.isSymbolicLink() ? target.getLinkedTarget() : target;
}

/** False for a file or folder the user has made read-only. The permission
    bits are asked as well as access(), since access() grants everything to the
    superuser and the user's protection should hold whoever saves. */
bool isWritable (const juce::File& fileOrFolder)
{
    if (! fileOrFolder.hasWriteAccess())
        return false;

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
    struct stat info;

    if (stat (fileOrFolder.getFullPathName().toRawUTF8(), &info) == 0)
        return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
#endif

    return true;
}

/** Writes the bytes into replacement and puts it in place of file. */
int writeThrough (ReplacementFile& replacement, const juce::File& file, bool existed, const void* data,
                  size_t numBytes)
{
    if (! replacement.isOpen())
        return WriteResult::openFile;

    if (! replacement.write (data, numBytes))
        return WriteResult::writeData;

    if (! replacement.replace (file))
        return existed ? WriteResult::deleteFile : WriteResult::writeData;

    return WriteResult::noError;
}
} // namespace

bool AtomicFileReplacer::canReplace (const juce::File& target)
{
    const auto file = resolveLinks (target);

    if (! file.exists())
        return true;

    // The rename would also replace a read-only file; the user protected it,
    // so it is treated as a file that cannot be deleted.
    return ! file.isDirectory() && isWritable (file) && isWritable (file.getParentDirectory());
}

int AtomicFileReplacer::write (const juce::File& target, const juce::MemoryBlock& bytes, Access access)
{
    return write (target, bytes.getData(), bytes.getSize(), access);
}

int AtomicFileReplacer::write (const juce::File& target, const void* data, size_t numBytes, Access access)
{
    const auto permissions = access == Access::ownerOnly ? ReplacementFile::Permissions::ownerOnly
                                                         : ReplacementFile::Permissions::usual;
    const auto file = resolveLinks (target);
    const auto existed = file.exists();

    if (! canReplace (file))
        return WriteResult::deleteFile;

    const auto folder = file.getParentDirectory();

    if (! isWritable (folder))
        return WriteResult::openFile;

    ReplacementFile::removeStaleTemporaries (folder);

    {
        ReplacementFile unnamed (folder, true, permissions);
        const auto code = writeThrough (unnamed, file, existed, data, numBytes);

        if (! unnamed.linkRefused())
            return code;
    }

    // The file system made a file without a name but will not link it into
    // the folder: the bytes go into a named one instead.
    ReplacementFile named (folder, false, permissions);
    return writeThrough (named, file, existed, data, numBytes);
}
} // namespace file
