#include "twitter/TwitterEmulatorTestClient.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
/** tolmvesk twitter emulate in a process of its own, its standard output
    read through a pipe; killed at the end if it still runs. */
class EmulateProcess final
{
public:
    explicit EmulateProcess (const std::vector<std::string>& options)
    {
        int fds[2];

        if (pipe (fds) != 0)
            return;

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        posix_spawn_file_actions_adddup2 (&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose (&actions, fds[0]);

        std::vector<std::string> arguments{TOLMVESK_CLI_PATH, "twitter", "emulate"};
        arguments.insert (arguments.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back (argument.data());
        argv.push_back (nullptr);

        if (posix_spawn (&pid, TOLMVESK_CLI_PATH, &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;

        posix_spawn_file_actions_destroy (&actions);
        close (fds[1]);
        output = fds[0];
    }

    ~EmulateProcess()
    {
        if (pid > 0)
        {
            kill (pid, SIGKILL);
            waitpid (pid, nullptr, 0);
        }

        if (output >= 0)
            close (output);
    }

    /** Reads standard output until it holds the line that starts with text,
        or the output ends, or 30 s pass. */
    std::string readLineStarting (const std::string& text)
    {
        while (received.find ('\n', std::min (received.find (text), received.size())) == std::string::npos)
        {
            pollfd waiting{output, POLLIN, 0};
            char buffer[512];

            if (poll (&waiting, 1, 30000) <= 0)
                break;

            const auto count = read (output, buffer, sizeof (buffer));

            if (count <= 0)
                break;

            received.append (buffer, static_cast<size_t> (count));
        }

        return received;
    }

    /** Sends the signal and waits for the exit status (-1 when it did not exit normally). */
    int stopWith (int signal)
    {
        int status = 0;
        kill (pid, signal);
        const auto waited = waitpid (pid, &status, 0);
        pid = -1;
        return waited > 0 && WIFEXITED (status) ? WEXITSTATUS (status) : -1;
    }

    pid_t pid = -1;

private:
    int output = -1;
    std::string received;
};

std::string valueOf (const std::string& output, const std::string& label)
{
    return test::findFirst (output, label + ": (\\S+)");
}

TEST (TwitterEmulateProcess, ServesThePrintedKeysAndStopsOnSigterm)
{
    EmulateProcess process ({"--consumer-key", "script-key", "--consumer-secret", "script-secret"});
    ASSERT_GT (process.pid, 0);
    const auto output = process.readLineStarting ("Web base URL: ");

    EXPECT_EQ (valueOf (output, "Consumer key"), "script-key") << output;
    EXPECT_EQ (valueOf (output, "Consumer secret"), "script-secret") << output;

    test::TwitterEmulatorTestClient client (valueOf (output, "API base URL"), "script-key", "script-secret");
    ASSERT_TRUE (client.authorize()) << output;
    const auto account = client.signAndSend (
        client.makeRequest (twitter::HttpMethod::get, "/1.1/account/verify_credentials.json"));
    EXPECT_EQ (account.status, 200) << account.body;

    EXPECT_EQ (process.stopWith (SIGTERM), 0);
}

TEST (TwitterEmulateProcess, RandomKeysArePrintedAndSigintStopsIt)
{
    EmulateProcess process ({});
    ASSERT_GT (process.pid, 0);
    const auto output = process.readLineStarting ("Web base URL: ");

    EXPECT_GE (valueOf (output, "Consumer key").size(), 20u) << output;
    EXPECT_GE (valueOf (output, "Consumer secret").size(), 32u) << output;
    EXPECT_EQ (process.stopWith (SIGINT), 0);
}
/** One fault option and what a search answered under it shows. */
struct FaultCase final
{
    std::vector<std::string> options;
    std::function<void (const twitter::HttpResponse&)> check;
};

TEST (TwitterEmulateProcess, EachFaultOptionShowsOnTheApiButNotOnTheAuthorization)
{
    using twitter::HttpFailure;
    const std::vector<FaultCase> cases{
        {{"--fail-status", "503"},
         [] (const auto& response)
         {
             EXPECT_EQ (response.status, 503) << response.body;
             EXPECT_EQ (static_cast<int> (test::parseJson (response)["errors"][0]["code"]), 130)
                 << response.body;
         }},
        {{"--fail-rate-limit"},
         [] (const auto& response)
         {
             EXPECT_EQ (response.status, 429) << response.body;
             EXPECT_EQ (response.getHeader ("x-rate-limit-remaining"), "0");
         }},
        {{"--fail-malformed-json"},
         [] (const auto& response)
         {
             EXPECT_EQ (response.status, 200);
             EXPECT_FALSE (response.body.empty());
             EXPECT_TRUE (test::parseJson (response).isVoid()) << response.body;
         }},
        {{"--fail-drop-connection"},
         [] (const auto& response)
         { EXPECT_EQ (response.failure, HttpFailure::other) << response.errorText; }},
        {{"--fail-slow"},
         [] (const auto& response)
         { EXPECT_EQ (response.failure, HttpFailure::timedOut) << response.errorText; }},
    };

    for (const auto& faultCase : cases)
    {
        SCOPED_TRACE (faultCase.options.front());
        auto options = faultCase.options;
        options.insert (options.end(), {"--consumer-key", "fault-key", "--consumer-secret", "fault-secret"});
        EmulateProcess process (options);
        ASSERT_GT (process.pid, 0);
        const auto output = process.readLineStarting ("Web base URL: ");

        test::TwitterEmulatorTestClient client (valueOf (output, "API base URL"), "fault-key",
                                                "fault-secret");
        ASSERT_TRUE (client.authorize()) << output;
        faultCase.check (client.signAndSend (client.makeRequest (
            twitter::HttpMethod::get, "/1.1/search/tweets.json?q=%23TolmVeskLibrarian&count=10")));
        EXPECT_EQ (process.stopWith (SIGTERM), 0);
    }
}
} // namespace
