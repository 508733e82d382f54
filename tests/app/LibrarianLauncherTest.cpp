#include "app/LibrarianLauncher.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace
{
using xTV200_application::LibrarianLauncher;

/** The launcher with a display that is there or not, and a framework that
    only records the arguments it was given. */
class LibrarianLauncherTest : public ::testing::Test
{
protected:
    int launch (std::vector<const char*> arguments)
    {
        arguments.insert (arguments.begin(), "tolmvesk-librarian");
        const LibrarianLauncher::Environment environment{[this]
                                                         {
                                                             ++displayChecks;
                                                             return displayProblem;
                                                         },
                                                         [this] (int argc, const char* argv[])
                                                         {
                                                             frameworkArguments.assign (argv, argv + argc);
                                                             return 42;
                                                         },
                                                         out, err,
                                                         [this] (int argc, const char* argv[])
                                                         {
                                                             browserChildArguments.assign (argv, argv + argc);
                                                             return 43;
                                                         }};
        return LibrarianLauncher::launch (static_cast<int> (arguments.size()), arguments.data(), environment);
    }

    juce::String displayProblem;
    int displayChecks = 0;
    std::vector<std::string> frameworkArguments;
    std::vector<std::string> browserChildArguments;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F (LibrarianLauncherTest, VersionAndHelpAnswerWithoutDisplayOrFramework)
{
    struct Case
    {
        std::vector<const char*> arguments;
        std::string expectedStart;
    };
    const std::vector<Case> cases{
        {{"--version"}, "TolmVESK Sound Librarian " TOLMVESK_PROJECT_VERSION "\n"},
        {{"--virtual-synth", "--version"}, "TolmVESK Sound Librarian " TOLMVESK_PROJECT_VERSION "\n"},
        {{"--help"}, "Usage: tolmvesk-librarian"},
        {{"-h", "Songs.tvlib"}, "Usage: tolmvesk-librarian"},
        {{"--version", "--help"}, "Usage: tolmvesk-librarian"},
    };

    for (const auto& c : cases)
    {
        out.str ({});
        displayProblem = "no display: DISPLAY is not set";
        EXPECT_EQ (launch (c.arguments), 0) << c.expectedStart;
        EXPECT_EQ (out.str().rfind (c.expectedStart, 0), 0u) << out.str();
    }

    EXPECT_EQ (displayChecks, 0);
    EXPECT_TRUE (frameworkArguments.empty());
    EXPECT_TRUE (err.str().empty());
}

TEST_F (LibrarianLauncherTest, HelpNamesEveryOptionTheLibrarianTakes)
{
    const auto help = LibrarianLauncher::getHelpText();

    for (auto* option : {"--virtual-synth", "--virtual-twitter", "--write-protect", "--paced", "--fail-wrong-number", "--fail-store-wrong", "--version",
                         "--help", ".tvlib", ".tvprog", ".tvpreset"})
        EXPECT_TRUE (help.contains (option)) << option;
}

TEST_F (LibrarianLauncherTest, WithoutDisplaySaysSoInOneLineAndEndsWithOne)
{
    displayProblem = "cannot open display \":999\"";

    EXPECT_EQ (launch ({"--virtual-synth"}), 1);
    EXPECT_EQ (err.str(), "tolmvesk-librarian: cannot open display \":999\"\n");
    EXPECT_TRUE (out.str().empty());
    EXPECT_TRUE (frameworkArguments.empty());
}

TEST_F (LibrarianLauncherTest, WithDisplayTheFrameworkRunsOnTheSameArguments)
{
    EXPECT_EQ (launch ({"--virtual-synth", "Songs.tvlib"}), 42);
    EXPECT_EQ (displayChecks, 1);
    EXPECT_EQ (frameworkArguments,
               (std::vector<std::string>{"tolmvesk-librarian", "--virtual-synth", "Songs.tvlib"}));
    EXPECT_TRUE (out.str().empty());
    EXPECT_TRUE (err.str().empty());
}

// The framework's browser child is a helper of a running librarian: even
// without a display, and with arguments that look like ours, it goes to the
// browser's entry point untouched, before any check of ours.
TEST_F (LibrarianLauncherTest, TheFrameworksBrowserChildGoesStraightToTheBrowser)
{
    displayProblem = "no display: DISPLAY is not set";

    EXPECT_EQ (launch ({LibrarianLauncher::frameworkChildOption, "7", "8", "--version"}), 43);
    EXPECT_EQ (displayChecks, 0);
    EXPECT_EQ (browserChildArguments,
               (std::vector<std::string>{"tolmvesk-librarian", "--juce-gtkwebkitfork-child", "7", "8",
                                         "--version"}));
    EXPECT_TRUE (frameworkArguments.empty());
    EXPECT_TRUE (out.str().empty());
    EXPECT_TRUE (err.str().empty());
}
} // namespace
