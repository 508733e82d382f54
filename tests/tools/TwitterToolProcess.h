#pragma once

#include "twitter/HttpTransport.h"
#include "twitter/TwitterEmulatorTestClient.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace test
{
/** Where the tool of a ToolProcess looks for a running librarian's lock. */
inline juce::File getToolRuntimeFolder (const juce::File& home)
{
    return home.getChildFile ("run");
}

/** The tool in a process of its own with home as its user's home (where its
    preferences folder is), its three standard streams on pipes. */
class ToolProcess final
{
public:
    ToolProcess (const juce::File& home, const std::vector<std::string>& arguments)
    {
        int in[2], out[2], err[2];

        if (pipe (in) != 0 || pipe (out) != 0 || pipe (err) != 0)
            return;

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        posix_spawn_file_actions_adddup2 (&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2 (&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2 (&actions, err[1], STDERR_FILENO);

        for (const auto fd : {in[1], out[0], err[0]})
            posix_spawn_file_actions_addclose (&actions, fd);

        std::vector<std::string> argumentStrings{TOLMVESK_CLI_PATH};
        argumentStrings.insert (argumentStrings.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& argument : argumentStrings)
            argv.push_back (argument.data());
        argv.push_back (nullptr);

        // The framework finds the preferences under HOME; XDG_CONFIG_HOME is set alike for the desktop's
        // sake. The runtime folder, where a running librarian holds its lock, is the test's own too.
        const auto runtimeFolder = getToolRuntimeFolder (home);
        runtimeFolder.createDirectory();
        std::vector<std::string> environment{
            "HOME=" + home.getFullPathName().toStdString(),
            "XDG_CONFIG_HOME=" + home.getChildFile (".config").getFullPathName().toStdString(),
            "XDG_RUNTIME_DIR=" + runtimeFolder.getFullPathName().toStdString()};
        for (auto** variable = environ; *variable != nullptr; ++variable)
        {
            const std::string text (*variable);

            if (text.rfind ("HOME=", 0) != 0 && text.rfind ("XDG_CONFIG_HOME=", 0) != 0 &&
                text.rfind ("XDG_RUNTIME_DIR=", 0) != 0)
                environment.push_back (text);
        }
        std::vector<char*> envp;
        for (auto& variable : environment)
            envp.push_back (variable.data());
        envp.push_back (nullptr);

        if (posix_spawn (&pid, TOLMVESK_CLI_PATH, &actions, nullptr, argv.data(), envp.data()) != 0)
            pid = -1;

        posix_spawn_file_actions_destroy (&actions);
        close (in[0]);
        close (out[1]);
        close (err[1]);
        input = in[1];
        output = out[0];
        errors = err[0];
    }

    ~ToolProcess()
    {
        if (pid > 0)
        {
            kill (pid, SIGKILL);
            waitpid (pid, nullptr, 0);
        }

        for (const auto fd : {input, output, errors})
            if (fd >= 0)
                close (fd);
    }

    /** Reads standard output until it holds a whole first line (or 30 s pass). */
    std::string readFirstLine()
    {
        while (standardOutput.find ('\n') == std::string::npos)
            if (! readMore (output, standardOutput))
                break;

        return standardOutput.substr (0, standardOutput.find ('\n'));
    }

    void writeLine (const std::string& line)
    {
        const auto text = line + "\n";
        EXPECT_EQ (write (input, text.data(), text.size()), static_cast<ssize_t> (text.size()));
        close (input);
        input = -1;
    }

    /** Reads both outputs to their end and returns the exit status (-1 when
        the process did not exit normally). */
    int finish()
    {
        if (input >= 0)
        {
            close (input);
            input = -1;
        }

        while (readMore (output, standardOutput))
        {
        }
        while (readMore (errors, standardError))
        {
        }

        int status = 0;
        const auto waited = waitpid (pid, &status, 0);
        pid = -1;
        return waited > 0 && WIFEXITED (status) ? WEXITSTATUS (status) : -1;
    }

    pid_t pid = -1;
    std::string standardOutput, standardError;

private:
    /** False at the end of the stream or after 30 s without anything. */
    static bool readMore (int fd, std::string& into)
    {
        pollfd waiting{fd, POLLIN, 0};
        char buffer[4096];

        if (poll (&waiting, 1, 30000) <= 0)
            return false;

        const auto count = read (fd, buffer, sizeof (buffer));

        if (count <= 0)
            return false;

        into.append (buffer, static_cast<size_t> (count));
        return true;
    }

    int input = -1, output = -1, errors = -1;
};

/** Opens the authorize page as a browser would, presses "Authorize app" and
    reads the PIN the next page shows. */
inline std::string readPin (const std::string& authorizeUrl, const std::string& baseUrl,
                            const std::string& caFile = {})
{
    twitter::HttpTransport browser (caFile);
    twitter::HttpRequest pageRequest;
    pageRequest.url = authorizeUrl;
    const auto page = browser.perform (pageRequest);
    const auto form = test::findFirst (page.body, R"((<form[^>]*method="post"[\s\S]*?</form>))");
    const auto action = test::findFirst (form, R"(action="([^"]+)\")");
    const auto token = test::findFirst (form, R"(name="oauth_token" value="([^"]*)\")");

    twitter::HttpRequest press;
    press.method = twitter::HttpMethod::post;
    press.url = action.rfind ("http", 0) == 0 ? action : baseUrl + action;
    press.bodyKind = twitter::HttpBodyKind::form;
    press.body = "oauth_token=" + token;
    return test::findFirst (browser.perform (press).body, R"(<code[^>]*>(\d{7})</code>)");
}

/** The librarian's data folder for a user whose home is home (as the tool
    finds it under XDG_CONFIG_HOME=home/.config). */
inline juce::File getToolDataFolder (const juce::File& home)
{
    return home.getChildFile (".config/VESK/VESK TolmVESK Sound Librarian");
}

/** Runs Python's json module over text with a check of its own; the check
    sees the document as d and prints what the test compares. Constants such
    as NaN are refused, as a strict parser refuses them. Returns the exit
    code and what was printed. */
inline std::pair<int, juce::String> checkJsonWithPython (const juce::File& folder, const std::string& text,
                                                         const juce::String& check)
{
    const auto jsonFile = folder.getNonexistentChildFile ("output", ".json");
    EXPECT_TRUE (jsonFile.replaceWithText (juce::String::fromUTF8 (text.c_str())));
    juce::ChildProcess python;

    if (! python.start (juce::StringArray{"/usr/bin/python3", "-c",
                                          "import json, sys\n"
                                          "def refuse(name): raise ValueError(name)\n"
                                          "d = json.load(open(sys.argv[1], encoding='utf-8'), "
                                          "parse_constant=refuse)\n" +
                                              check,
                                          jsonFile.getFullPathName()}))
        return {-1, {}};

    const auto printed = python.readAllProcessOutput().trimEnd();
    return {static_cast<int> (python.getExitCode()), printed};
}
} // namespace test
