#pragma once

#include <sys/stat.h>

namespace test
{
/** Sets the process's umask for the object's life. With a umask of 0 every
    bit that a file is created with shows in its mode, so a test sees what
    the code asked for rather than what the usual umask happens to remove. */
class ScopedUmask final
{
public:
    explicit ScopedUmask (mode_t mask)
        : previous (::umask (mask))
    {
    }
    ~ScopedUmask() { ::umask (previous); }

    ScopedUmask (const ScopedUmask&) = delete;
    ScopedUmask& operator= (const ScopedUmask&) = delete;

private:
    mode_t previous;
};

/** The permission bits of the file at path (not following a link); -1 when it cannot be asked. */
inline int getPermissionBits (const char* path)
{
    struct stat info;
    return ::lstat (path, &info) == 0 ? static_cast<int> (info.st_mode & 07777) : -1;
}
} // namespace test
