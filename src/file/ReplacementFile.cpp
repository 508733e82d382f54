#include "file/ReplacementFile.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file
{
namespace
{
const juce::String namePrefix (".tolmvesk-save-");
const juce::String nameSuffix (".tmp");
constexpr int numHexDigits = 16;

juce::String makeTemporaryName()
{
    juce::uint64 number = 0;

    // A name another process has just taken is met by O_EXCL or EEXIST, so
    // the clock is random enough where the kernel gives no random bytes.
    if (getrandom (&number, sizeof (number), GRND_NONBLOCK) != static_cast<ssize_t> (sizeof (number)))
        number = static_cast<juce::uint64> (juce::Time::getHighResolutionTicks()) ^
                 (static_cast<juce::uint64> (getpid()) << 40);

    return namePrefix + juce::String::toHexString (static_cast<juce::int64> (number)).paddedLeft ('0', numHexDigits) +
           nameSuffix;
}

bool isSameFile (int descriptor, const juce::String& path)
{
    struct stat opened, named;
    return fstat (descriptor, &opened) == 0 && lstat (path.toRawUTF8(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

mode_t getCreationMode (ReplacementFile::Permissions permissions)
{
    return permissions == ReplacementFile::Permissions::ownerOnly ? S_IRUSR | S_IWUSR : 0666;
}

/** Locks the file for as long as it is open. A file system without locks
    refuses them to removeStaleTemporaries() as well, which then removes
    nothing, so a refusal here is no reason to give up the save. */
void lockWhileOpen (int descriptor)
{
    while (flock (descriptor, LOCK_EX) != 0 && errno == EINTR)
    {
    }
}
} // namespace

ReplacementFile::ReplacementFile (const juce::File& folderToUse, bool allowUnnamed,
                                  Permissions permissionsToUse)
    : folder (folderToUse)
    , permissions (permissionsToUse)
{
    if (! (allowUnnamed && openUnnamed()))
        openNamed();
}

ReplacementFile::~ReplacementFile()
{
    // Removed while still locked, so that no other process takes it for a leftover meanwhile.
    if (! placed && name.isNotEmpty())
        unlink (folder.getChildFile (name).getFullPathName().toRawUTF8());

    if (descriptor >= 0)
        close (descriptor);
}

bool ReplacementFile::openUnnamed()
{
#ifdef O_TMPFILE
    const auto opened = open (folder.getFullPathName().toRawUTF8(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                              getCreationMode (permissions));

    if (opened >= 0 && takeOpened (opened))
    {
        lockWhileOpen (descriptor);
        return true;
    }
#endif

    return false;
}

bool ReplacementFile::openNamed()
{
    for (int attempt = 0; attempt < 16; ++attempt)
    {
        const auto candidate = makeTemporaryName();
        const auto path = folder.getChildFile (candidate).getFullPathName();
        const auto opened = open (path.toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                  getCreationMode (permissions));

        if (opened < 0)
        {
            if (errno == EEXIST)
                continue;

            return false;
        }

        // Another process clearing leftovers may have removed the file between
        // its creation and the lock; then it is no longer ours to use.
        lockWhileOpen (opened);

        if (isSameFile (opened, path))
        {
            name = candidate;

            if (takeOpened (opened))
                return true;

            unlink (path.toRawUTF8());
            name.clear();
            return false;
        }

        close (opened);
    }

    return false;
}

bool ReplacementFile::takeOpened (int opened)
{
    // The umask can only have narrowed the creation mode; an owner-only file
    // is set to exactly 0600 so that its owner can always read it back.
    if (permissions == Permissions::ownerOnly && fchmod (opened, S_IRUSR | S_IWUSR) != 0)
    {
        close (opened);
        return false;
    }

    descriptor = opened;
    return true;
}

bool ReplacementFile::write (const void* data, size_t numBytes)
{
    if (! isOpen())
        return false;

    auto* bytes = static_cast<const char*> (data);

    while (numBytes > 0)
    {
        const auto written = ::write (descriptor, bytes, std::min<size_t> (numBytes, 1u << 30));

        if (written < 0 && errno == EINTR)
            continue;

        if (written <= 0)
            return false;

        bytes += written;
        numBytes -= static_cast<size_t> (written);
    }

    return fsync (descriptor) == 0;
}

bool ReplacementFile::giveName()
{
#ifdef O_TMPFILE
    // Linking the descriptor itself (AT_EMPTY_PATH) needs a privilege;
    // its /proc entry needs none.
    const auto source = "/proc/self/fd/" + juce::String (descriptor);

    for (int attempt = 0; attempt < 16; ++attempt)
    {
        const auto candidate = makeTemporaryName();
        const auto path = folder.getChildFile (candidate).getFullPathName();

        if (linkat (AT_FDCWD, source.toRawUTF8(), AT_FDCWD, path.toRawUTF8(), AT_SYMLINK_FOLLOW) == 0)
        {
            name = candidate;
            return true;
        }

        if (errno != EEXIST)
            break;
    }
#endif

    nameRefused = true;
    return false;
}

bool ReplacementFile::replace (const juce::File& target)
{
    if (! isOpen() || (isUnnamed() && ! giveName()))
        return false;

    const auto path = folder.getChildFile (name).getFullPathName();
    placed = rename (path.toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
    return placed;
}

bool ReplacementFile::isTemporaryName (const juce::String& fileName)
{
    if (fileName.length() != namePrefix.length() + numHexDigits + nameSuffix.length() ||
        ! fileName.startsWith (namePrefix) || ! fileName.endsWith (nameSuffix))
        return false;

    return fileName.substring (namePrefix.length(), namePrefix.length() + numHexDigits)
        .containsOnly ("0123456789abcdef");
}

void ReplacementFile::removeStaleTemporaries (const juce::File& folderToClear)
{
    auto* directory = opendir (folderToClear.getFullPathName().toRawUTF8());

    if (directory == nullptr)
        return;

    const auto directoryDescriptor = dirfd (directory);

    while (const auto* entry = readdir (directory))
    {
        if (! isTemporaryName (juce::String::fromUTF8 (entry->d_name)))
            continue;

        // Not followed if it is a link, and left alone unless it is a regular
        // file whose lock no running save holds.
        const auto opened =
            openat (directoryDescriptor, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);

        if (opened < 0)
            continue;

        struct stat info;

        if (fstat (opened, &info) == 0 && S_ISREG (info.st_mode) && flock (opened, LOCK_EX | LOCK_NB) == 0)
            unlinkat (directoryDescriptor, entry->d_name, 0);

        close (opened);
    }

    closedir (directory);
}
} // namespace file
