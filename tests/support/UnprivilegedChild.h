#pragma once

#include <functional>
#include <optional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test
{
/** Runs check in a child process that has no privileges over files: as the
    user "nobody" when this process is the superuser, whom no permission
    stops. Gives check's result, or nothing when the child could not give up
    the privileges. The check must report by its result, since the child's
    test assertions reach no one. */
inline std::optional<bool> runUnprivileged (const std::function<bool()>& check)
{
    constexpr int couldNotDropPrivileges = 2;
    const auto pid = fork();

    if (pid == 0)
    {
        constexpr uid_t nobody = 65534;

        if (geteuid() == 0 && (setgroups (0, nullptr) != 0 || setgid (nobody) != 0 || setuid (nobody) != 0))
            _exit (couldNotDropPrivileges);

        _exit (check() ? 0 : 1);
    }

    int status = 0;

    if (pid < 0 || waitpid (pid, &status, 0) != pid || ! WIFEXITED (status))
        return false;

    if (WEXITSTATUS (status) == couldNotDropPrivileges)
        return std::nullopt;

    return WEXITSTATUS (status) == 0;
}
} // namespace test
