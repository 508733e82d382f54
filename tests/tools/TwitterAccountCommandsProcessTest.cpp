#include "sharing/NewPresetTweetHolder.h"
#include "sharing/TweetStocker.h"
#include "support/TemporaryFolder.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/HttpTransport.h"
#include "twitter/TestCertificateAuthority.h"
#include "twitter/TwitterEmulatorTestClient.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
using twitter::HttpMethod;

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
        // sake.
        std::vector<std::string> environment{
            "HOME=" + home.getFullPathName().toStdString(),
            "XDG_CONFIG_HOME=" + home.getChildFile (".config").getFullPathName().toStdString()};
        for (auto** variable = environ; *variable != nullptr; ++variable)
        {
            const std::string text (*variable);

            if (text.rfind ("HOME=", 0) != 0 && text.rfind ("XDG_CONFIG_HOME=", 0) != 0)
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
std::string readPin (const std::string& authorizeUrl, const std::string& baseUrl,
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
    press.method = HttpMethod::post;
    press.url = action.rfind ("http", 0) == 0 ? action : baseUrl + action;
    press.bodyKind = twitter::HttpBodyKind::form;
    press.body = "oauth_token=" + token;
    return test::findFirst (browser.perform (press).body, R"(<code[^>]*>(\d{7})</code>)");
}

class TwitterAccountCommandsProcess : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE (emulator.start (error)) << error;
    }

    void TearDown() override { emulator.stop(); }

    /** The service options, which the first command stores for the later ones. */
    std::vector<std::string> withService (std::vector<std::string> arguments) const
    {
        for (const auto& option :
             std::vector<std::string>{"--api", emulator.getApiBaseUrl(), "--web", emulator.getWebBaseUrl(),
                                      "--dialect", GetParam(), "--consumer-key", emulator.getConsumerKey(),
                                      "--consumer-secret", emulator.getConsumerSecret()})
            arguments.push_back (option);

        return arguments;
    }

    juce::File findPreferencesFolder() const
    {
        juce::File folder;

        for (const auto& file :
             home.get().findChildFiles (juce::File::findFiles, true, "PreferencesData.xml"))
            folder = file.getParentDirectory();

        return folder;
    }

    juce::String readPreference (const juce::String& key) const
    {
        const auto root = juce::parseXML (findPreferencesFolder().getChildFile ("PreferencesData.xml"));
        const auto* element = root != nullptr ? root->getChildByName (key) : nullptr;
        return element != nullptr ? element->getStringAttribute ("Value") : juce::String ("<missing>");
    }

    juce::Array<juce::File> findTokenFiles() const
    {
        return home.get().findChildFiles (juce::File::findFiles, true, "TwitterToken*.txt");
    }

    /** Everything the tool printed, for the secrets check. */
    std::string printed;
    test::TemporaryFolder home;
    twitter::TwitterEmulator emulator{twitter::TwitterEmulatorOptions()};
};

TEST_P (TwitterAccountCommandsProcess, AuthorizeWhoamiAndLogoutEndToEnd)
{
    // authorize: the URL alone on the first line, the PIN on standard input.
    ToolProcess authorize (home.get(), withService ({"twitter", "authorize"}));
    ASSERT_GT (authorize.pid, 0);
    const auto url = authorize.readFirstLine();
    ASSERT_EQ (url.rfind (emulator.getApiBaseUrl() + "/oauth/authorize?oauth_token=", 0), 0u) << url;
    const auto pin = readPin (url, emulator.getApiBaseUrl());
    ASSERT_EQ (pin.size(), 7u);
    authorize.writeLine (pin);
    ASSERT_EQ (authorize.finish(), 0) << authorize.standardError;
    printed += authorize.standardOutput + authorize.standardError;

    const auto lines = juce::StringArray::fromLines (juce::String (authorize.standardOutput).trimEnd());
    ASSERT_EQ (lines.size(), 2) << authorize.standardOutput;
    ASSERT_TRUE (lines[1].startsWith ("Authorized as @")) << authorize.standardOutput;
    const auto screenName = lines[1].fromFirstOccurrenceOf ("@", false, false);
    EXPECT_EQ (readPreference ("TwitterUserName"), screenName);
    EXPECT_TRUE (readPreference ("TwitterUserID").containsOnly ("0123456789"));
    EXPECT_TRUE (readPreference ("TwitterUserID").isNotEmpty());
    EXPECT_EQ (readPreference ("TwitterEnable"), "1");
    EXPECT_EQ (findTokenFiles().size(), 2);

    for (const auto& file : findTokenFiles())
    {
        struct stat status
        {
        };
        ASSERT_EQ (stat (file.getFullPathName().toRawUTF8(), &status), 0);
        EXPECT_EQ (status.st_mode & 0777, 0600u) << file.getFullPathName();
    }

    // whoami, without the service options: the first command stored them.
    ToolProcess whoami (home.get(), {"twitter", "whoami"});
    ASSERT_EQ (whoami.finish(), 0) << whoami.standardError;
    printed += whoami.standardOutput + whoami.standardError;
    EXPECT_NE (whoami.standardOutput.find ("Screen name: @" + screenName.toStdString() + "\n"),
               std::string::npos)
        << whoami.standardOutput;
    EXPECT_NE (
        whoami.standardOutput.find ("User ID: " + readPreference ("TwitterUserID").toStdString() + "\n"),
        std::string::npos)
        << whoami.standardOutput;

    ToolProcess whoamiJson (home.get(), {"twitter", "whoami", "--json"});
    ASSERT_EQ (whoamiJson.finish(), 0) << whoamiJson.standardError;
    printed += whoamiJson.standardOutput + whoamiJson.standardError;
    // Read by a second, strict parser: exactly one object of three strings.
    const auto jsonFile = home.getChildFile ("whoami.json");
    ASSERT_TRUE (jsonFile.replaceWithText (juce::String::fromUTF8 (whoamiJson.standardOutput.c_str())));
    juce::ChildProcess python;
    ASSERT_TRUE (python.start (juce::StringArray{
        "/usr/bin/python3", "-c",
        "import json, sys\n"
        "def refuse(name): raise ValueError(name)\n"
        "d = json.load(open(sys.argv[1], encoding='utf-8'), parse_constant=refuse)\n"
        "assert isinstance(d, dict) and sorted(d) == ['name', 'screen_name', 'user_id'], d\n"
        "assert all(isinstance(v, str) and v for v in d.values()), d\n"
        "print(d['screen_name'], d['user_id'], sep='\\t')\n",
        jsonFile.getFullPathName()}));
    const auto parsed = python.readAllProcessOutput().trimEnd();
    EXPECT_EQ (python.getExitCode(), 0u) << parsed;
    EXPECT_EQ (parsed, screenName + "\t" + readPreference ("TwitterUserID"));

    // The secrets never show: neither the consumer secret nor the token secret.
    const auto tokenSecret = [this]
    {
        for (const auto& file : findTokenFiles())
        {
            if (file.getFileName().contains ("Secret"))
            {
                juce::MemoryBlock bytes;
                file.loadFileAsData (bytes);
                return juce::String (std::string (static_cast<const char*> (bytes.getData())).c_str());
            }
        }
        return juce::String();
    }();
    ASSERT_TRUE (tokenSecret.isNotEmpty());

    // A logged tweet and a new-tweet count, as a search would leave them.
    const auto preferencesFolder = findPreferencesFolder();
    const auto logFile = xTV200_twitter::TweetStocker::getLogFile (preferencesFolder);
    const auto countsFile = xTV200_twitter::NewPresetTweetHolder::getListFile (preferencesFolder);
    {
        xTV200_twitter::TweetStocker log (logFile);
        twitter::Tweet tweet;
        tweet.setId ("1000");
        tweet.setText ("#TolmVeskLibrarian [FAC:001]");
        ASSERT_TRUE (log.add (tweet));
        ASSERT_TRUE (log.save());
        xTV200_twitter::NewPresetTweetHolder counts (countsFile);
        counts.increment ("FAC", 0);
        ASSERT_TRUE (counts.save (countsFile));
    }

    ToolProcess logout (home.get(), {"twitter", "logout"});
    ASSERT_EQ (logout.finish(), 0) << logout.standardError;
    EXPECT_EQ (xTV200_twitter::TweetStocker (logFile).getCount(), 0)
        << "the account's tweet log goes with it";
    EXPECT_EQ (xTV200_twitter::NewPresetTweetHolder (countsFile).getCount ("FAC", 0), 0);
    printed += logout.standardOutput + logout.standardError;
    EXPECT_TRUE (findTokenFiles().isEmpty());
    EXPECT_EQ (readPreference ("TwitterUserName"), "");
    EXPECT_EQ (readPreference ("TwitterUserID"), "");
    EXPECT_EQ (readPreference ("TwitterEnable"), "0");

    EXPECT_EQ (printed.find (emulator.getConsumerSecret()), std::string::npos) << printed;
    EXPECT_EQ (printed.find (tokenSecret.toStdString()), std::string::npos) << printed;

    // Logged out, the account check fails without asking the service.
    ToolProcess after (home.get(), {"twitter", "whoami"});
    EXPECT_EQ (after.finish(), 4);
    EXPECT_EQ (after.standardError,
               "error: 5 This Twitter account is not authorized.\n(0) No access token to verify account.\n");
    EXPECT_TRUE (after.standardOutput.empty()) << after.standardOutput;
}

TEST_P (TwitterAccountCommandsProcess, FailedTaskExitsWithFourAndTwoLines)
{
    ToolProcess authorize (home.get(), withService ({"twitter", "authorize", "--pin", "0000000"}));
    EXPECT_EQ (authorize.finish(), 4);
    EXPECT_EQ (authorize.standardOutput.rfind (emulator.getApiBaseUrl() + "/oauth/authorize?oauth_token=", 0),
               0u)
        << authorize.standardOutput;

    const auto lines = juce::StringArray::fromLines (juce::String (authorize.standardError).trimEnd());
    ASSERT_EQ (lines.size(), 2) << authorize.standardError;
    EXPECT_EQ (lines[0], "error: 10 Failed to authorize Twitter account.");
    EXPECT_TRUE (lines[1].startsWith ("(")) << lines[1];
    EXPECT_TRUE (lines[1].fromFirstOccurrenceOf (") ", false, false).isNotEmpty()) << lines[1];
    EXPECT_TRUE (findTokenFiles().isEmpty());
    EXPECT_EQ (authorize.standardError.find (emulator.getConsumerSecret()), std::string::npos);

    ToolProcess noPin (home.get(), {"twitter", "authorize"});
    ASSERT_GT (noPin.pid, 0);
    noPin.readFirstLine();
    noPin.writeLine ("");
    EXPECT_EQ (noPin.finish(), 4);
    EXPECT_EQ (noPin.standardError, "error: 4 Please check the PIN code.\n");
}

TEST_P (TwitterAccountCommandsProcess, MissingKeysSayWhereToSetThem)
{
    ToolProcess whoami (home.get(),
                        {"twitter", "authorize", "--api", emulator.getApiBaseUrl(), "--dialect", GetParam()});
    EXPECT_EQ (whoami.finish(), 4);
    EXPECT_NE (whoami.standardError.find ("error: 9 Failed to authorize Twitter account.\n(0) "),
               std::string::npos)
        << whoami.standardError;
    EXPECT_NE (whoami.standardError.find ("--consumer-key"), std::string::npos) << whoami.standardError;
    EXPECT_TRUE (whoami.standardOutput.empty()) << whoami.standardOutput;
}

TEST_P (TwitterAccountCommandsProcess, WrongOptionsAreACommandLineError)
{
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"twitter", "whoami", "--dialect", "v3"},
                                               {"twitter", "whoami", "--consumer-key", "key-without-secret"},
                                               {"twitter", "logout", "extra"},
                                               {"twitter", "whoami", "--api", "ftp://example.org"}})
    {
        ToolProcess tool (home.get(), arguments);
        EXPECT_EQ (tool.finish(), 1) << arguments.back();
        EXPECT_EQ (tool.standardError.rfind ("tolmvesk: ", 0), 0u) << tool.standardError;
    }
}

TEST (TwitterAccountCommandsOverHttps, TrustsOnlyTheGivenAuthorities)
{
    test::TemporaryFolder home, certificates;
    const test::TestCertificateAuthority authority (certificates.get());
    ASSERT_TRUE (authority.isValid());
    ASSERT_TRUE (authority.makeServerCertificate ("emulator", "IP:127.0.0.1"));

    twitter::TwitterEmulatorOptions options;
    options.tlsCertificateFile = authority.getServerCertificate ("emulator").getFullPathName().toStdString();
    options.tlsKeyFile = authority.getServerKey ("emulator").getFullPathName().toStdString();
    twitter::TwitterEmulator emulator (options);
    std::string error;
    ASSERT_TRUE (emulator.start (error)) << error;
    ASSERT_EQ (emulator.getApiBaseUrl().rfind ("https://", 0), 0u);

    const std::vector<std::string> service{"twitter",
                                           "authorize",
                                           "--api",
                                           emulator.getApiBaseUrl(),
                                           "--consumer-key",
                                           emulator.getConsumerKey(),
                                           "--consumer-secret",
                                           emulator.getConsumerSecret()};

    // The system does not trust the test authority: the request fails in transport.
    ToolProcess untrusted (home.get(), service);
    EXPECT_EQ (untrusted.finish(), 4);
    EXPECT_EQ (untrusted.standardError.rfind ("error: 3 A network problem occurred.\n(0) ", 0), 0u)
        << untrusted.standardError;
    EXPECT_TRUE (untrusted.standardOutput.empty()) << untrusted.standardOutput;

    const auto caFile = authority.getCertificate().getFullPathName().toStdString();
    auto trustingArguments = service;
    trustingArguments.insert (trustingArguments.end(), {"--ca-file", caFile});
    ToolProcess trusting (home.get(), trustingArguments);
    const auto url = trusting.readFirstLine();
    trusting.writeLine (readPin (url, emulator.getApiBaseUrl(), caFile));
    EXPECT_EQ (trusting.finish(), 0) << trusting.standardError;
    EXPECT_NE (trusting.standardOutput.find ("\nAuthorized as @"), std::string::npos)
        << trusting.standardOutput;

    // The CA file is kept with the other settings.
    ToolProcess whoami (home.get(), {"twitter", "whoami", "--json"});
    EXPECT_EQ (whoami.finish(), 0) << whoami.standardError;
    emulator.stop();
}

INSTANTIATE_TEST_SUITE_P (BothDialects, TwitterAccountCommandsProcess, ::testing::Values ("v2", "v1.1"),
                          [] (const auto& paramInfo)
                          { return std::string (paramInfo.param) == "v2" ? "v2" : "v1_1"; });
} // namespace
