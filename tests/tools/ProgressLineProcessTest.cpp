#include "CommandLineToolTestSupport.h"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
/** What the real tool wrote to its terminal, and how it ended. */
struct TerminalRun
{
    bool finished = false;
    int exitCode = -1;
    std::string output;
};

/** Runs the real tool with standard output and error on a new
    pseudo-terminal, as when a user types the command. */
TerminalRun runOnTerminal (const juce::StringArray& arguments)
{
    std::vector<std::string> words{TOLMVESK_CLI_PATH};

    for (const auto& argument : arguments)
        words.push_back (argument.toStdString());

    std::vector<char*> argv;

    for (auto& word : words)
        argv.push_back (word.data());

    argv.push_back (nullptr);

    int terminal = -1;
    const auto pid = forkpty (&terminal, nullptr, nullptr, nullptr);
    TerminalRun run;

    if (pid < 0)
        return run;

    if (pid == 0)
    {
        execv (argv[0], argv.data());
        _exit (127);
    }

    // Reading ends with an error (EIO) once the tool has exited and closed
    // the terminal; a minute without output means it hangs.
    for (char buffer[4096];;)
    {
        pollfd readable{terminal, POLLIN, 0};

        if (poll (&readable, 1, 60 * 1000) <= 0)
        {
            kill (pid, SIGKILL);
            break;
        }

        const auto numRead = read (terminal, buffer, sizeof (buffer));

        if (numRead <= 0)
            break;

        run.output.append (buffer, static_cast<size_t> (numRead));
    }

    int status = 0;
    run.finished = waitpid (pid, &status, 0) == pid && WIFEXITED (status);
    run.exitCode = run.finished ? WEXITSTATUS (status) : -1;
    close (terminal);
    return run;
}

class ProgressLineProcessTest : public test::ToolFilesTest
{
};

TEST_F (ProgressLineProcessTest, ATerminalShowsTheProgressRedrawnInPlace)
{
    const auto target = path ("Received.tvlib");
    const auto run = runOnTerminal ({"receive", target.getFullPathName(), "--virtual-synth"});
    ASSERT_TRUE (run.finished) << run.output;
    EXPECT_EQ (run.exitCode, 0) << run.output;

    // The terminal turns each line break into "\r\n"; the progress line's own
    // "\r" stand alone, one for every redraw.
    EXPECT_NE (run.output.find ("\r100% Receiving all data from the TolmVESK..."), std::string::npos)
        << run.output;
    int numRedraws = 0;

    for (size_t index = 0; index + 1 < run.output.size(); ++index)
        if (run.output[index] == '\r' && run.output[index + 1] != '\n')
            ++numRedraws;

    EXPECT_GT (numRedraws, 1) << run.output;
    EXPECT_NE (run.output.find ("Received 300 programs into "), std::string::npos);
    EXPECT_TRUE (target.existsAsFile());
}
} // namespace
