#include "sharing/NewPresetTweetHolder.h"
#include "sharing/TweetStocker.h"
#include "support/TemporaryFolder.h"
#include "tools/TwitterToolProcess.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/TestCertificateAuthority.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
using test::readPin;
using test::ToolProcess;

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
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"twitter", "whoami", "--dialect", "v3"},
             {"twitter", "whoami", "--consumer-key", "key-without-secret"},
             {"twitter", "logout", "extra"},
             {"twitter", "whoami", "--api", "ftp://example.org"},
             {"twitter", "authorize", "--virtual-twitter"},
             {"twitter", "logout", "--virtual-twitter"},
             {"twitter", "whoami", "--virtual-twitter", "--consumer-key", "k", "--consumer-secret", "s"}})
    {
        ToolProcess tool (home.get(), arguments);
        EXPECT_EQ (tool.finish(), 1) << arguments.back();
        EXPECT_EQ (tool.standardError.rfind ("tolmvesk: ", 0), 0u) << tool.standardError;
    }
}

TEST_P (TwitterAccountCommandsProcess, VirtualTwitterChecksTheEmulatedAccountAndKeepsItApart)
{
    ToolProcess whoami (home.get(), {"twitter", "whoami", "--virtual-twitter", "--dialect", GetParam()});
    ASSERT_EQ (whoami.finish(), 0) << whoami.standardError;
    EXPECT_NE (whoami.standardOutput.find ("Screen name: @mika_soundlab\n"), std::string::npos)
        << whoami.standardOutput;

    // The emulated account's token lives in the virtual runs' folder only,
    // and nothing was stored in the preferences.
    const auto tokenFiles = findTokenFiles();
    ASSERT_EQ (tokenFiles.size(), 2);
    for (const auto& file : tokenFiles)
        EXPECT_EQ (file.getParentDirectory().getFileName(), "VirtualTwitter") << file.getFullPathName();
    EXPECT_EQ (readPreference ("TwitterUserName"), "<missing>");
    EXPECT_EQ (readPreference ("TwitterApiBaseUrl"), "<missing>");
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
