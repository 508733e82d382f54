#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace
{
/** Sets an environment variable, or removes it when the value is null, while
    it lives: the started librarian inherits it. */
class ScopedEnvironmentVariable final
{
public:
    ScopedEnvironmentVariable (const char* nameToSet, const char* value)
        : name (nameToSet)
    {
        if (const auto* old = std::getenv (name))
            previous = std::string (old);

        if (value == nullptr)
            unsetenv (name);
        else
            setenv (name, value, 1);
    }

    ~ScopedEnvironmentVariable()
    {
        if (previous.has_value())
            setenv (name, previous->c_str(), 1);
        else
            unsetenv (name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

struct Finished
{
    juce::String output;
    juce::uint32 exitCode = 0;
};

/** The real librarian started as from a terminal: a display as given, and a
    private runtime folder where any single-instance lock or socket would be
    made. */
class TerminalStartProcessTest : public ::testing::Test
{
protected:
    /** Runs it to its end and keeps one of its streams. */
    Finished run (const char* display, const juce::StringArray& arguments, int stream)
    {
        ScopedEnvironmentVariable displayVariable ("DISPLAY", display);
        ScopedEnvironmentVariable runtimeVariable ("XDG_RUNTIME_DIR",
                                                   runtimeFolder().getFullPathName().toRawUTF8());

        juce::StringArray command{TOLMVESK_LIBRARIAN_PATH};
        command.addArray (arguments);

        juce::ChildProcess process;
        EXPECT_TRUE (process.start (command, stream));
        Finished result;
        result.output = process.readAllProcessOutput();
        EXPECT_TRUE (process.waitForProcessToFinish (30000)) << "the librarian did not end";
        result.exitCode = process.getExitCode();
        return result;
    }

    juce::File runtimeFolder() const { return folder.getChildFile ("run"); }

    void expectNoInstanceFiles() const
    {
        EXPECT_EQ (runtimeFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0)
            << "the lock or the socket was made";
    }

    void SetUp() override { runtimeFolder().createDirectory(); }

    test::TemporaryFolder folder;
};

TEST_F (TerminalStartProcessTest, VersionAndHelpPrintWithoutDisplayAndEndWithZero)
{
    const auto version = run (nullptr, {"--version"}, juce::ChildProcess::wantStdOut);
    EXPECT_EQ (version.exitCode, 0u);
    EXPECT_EQ (version.output, "TolmVESK Sound Librarian " TOLMVESK_PROJECT_VERSION "\n");

    const auto help = run (nullptr, {"--help"}, juce::ChildProcess::wantStdOut);
    EXPECT_EQ (help.exitCode, 0u);
    EXPECT_TRUE (help.output.startsWith ("Usage: tolmvesk-librarian")) << help.output;
    EXPECT_TRUE (help.output.contains ("--virtual-synth")) << help.output;

    expectNoInstanceFiles();
}

TEST_F (TerminalStartProcessTest, WithoutAUsableDisplayItSaysSoInOneLineAndEndsWithOne)
{
    struct Case
    {
        const char* display;
        const char* expectedLine;
    };

    for (const auto& c : {Case{nullptr, "tolmvesk-librarian: no display: DISPLAY is not set\n"},
                          Case{":999", "tolmvesk-librarian: cannot open display \":999\"\n"}})
    {
        const auto result = run (c.display, {"--virtual-synth"}, juce::ChildProcess::wantStdErr);
        EXPECT_EQ (result.exitCode, 1u) << c.expectedLine;
        EXPECT_EQ (result.output, c.expectedLine);
    }

    expectNoInstanceFiles();
}
} // namespace
