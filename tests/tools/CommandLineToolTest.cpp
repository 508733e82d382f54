#include "CommandLineToolTestSupport.h"

namespace
{
using test::runTool;

class CommandLineToolTest : public test::ToolFilesTest
{
};

/** "tolmvesk: WHAT IS WRONG; see 'tolmvesk --help'" and nothing more. */
::testing::AssertionResult isOneWrongCommandLineLine (const std::string& err)
{
    const std::string suffix = "; see 'tolmvesk --help'\n";
    const auto lineBreak = err.find ('\n');

    if (err.rfind ("tolmvesk: ", 0) != 0 || lineBreak + 1 != err.size() || err.size() < suffix.size() + 10 ||
        err.compare (err.size() - suffix.size(), suffix.size(), suffix) != 0)
        return ::testing::AssertionFailure() << "not one wrong-command-line line";

    return ::testing::AssertionSuccess();
}

/** The command names of the usage's synopsis lines, "info" to "twitter". */
juce::StringArray commandsOfTheUsage()
{
    juce::StringArray names;

    for (const auto& line : test::linesOf (runTool ({"--help"}).out))
    {
        const auto synopsis = line.fromFirstOccurrenceOf ("tolmvesk ", false, false);

        if ((line.startsWith ("Usage: ") || line.startsWith ("       ")) && ! synopsis.startsWith ("-") &&
            ! synopsis.startsWith ("help"))
            // twitter has a synopsis line per subcommand
            names.addIfNotAlreadyThere (synopsis.upToFirstOccurrenceOf (" ", false, false));
    }

    return names;
}

TEST (CommandLineTool, ShortHelpOptionAndHelpCommandPrintTheUsage)
{
    const auto usage = runTool ({"--help"}).out;

    for (const auto& arguments : {juce::StringArray{"-h"}, juce::StringArray{"help"},
                                  juce::StringArray{"--version", "-h"}, juce::StringArray{"bogus", "--help"}})
    {
        SCOPED_TRACE (arguments.joinIntoString (" "));
        const auto run = runTool (arguments);
        EXPECT_EQ (run.status, 0);
        EXPECT_EQ (run.out, usage);
        EXPECT_TRUE (run.err.empty());
    }
}

TEST (CommandLineTool, EveryCommandExplainsItselfAlone)
{
    const auto names = commandsOfTheUsage();
    ASSERT_EQ (names.joinIntoString (" "),
               "info convert extract insert params find diff duplicates ports scan export-syx import-syx receive write "
               "backups send emulate twitter");

    for (const auto& name : names)
    {
        SCOPED_TRACE (name);
        const auto help = runTool ({"help", name});
        EXPECT_EQ (help.status, 0);
        EXPECT_TRUE (help.err.empty());
        EXPECT_EQ (help.out.rfind ("Usage: tolmvesk " + name.toStdString() + " ", 0), 0u) << help.out;

        // One command's synopsis, not the others'.
        for (const auto& other : names)
        {
            if (other == name)
                continue;

            EXPECT_EQ (help.out.find ("tolmvesk " + other.toStdString() + " "), std::string::npos) << other;
        }

        for (const auto* option : {"--help", "-h"})
            EXPECT_EQ (runTool ({name, "--programs", "1", option}).out, help.out) << option;
    }

    EXPECT_NE (runTool ({"help", "info"}).out.find ("\"number\" (1-300)"), std::string::npos);
    EXPECT_NE (runTool ({"help", "receive"}).out.find ("PORTS chooses"), std::string::npos);
    EXPECT_EQ (runTool ({"help", "info"}).out.find ("PORTS chooses"), std::string::npos);
}

TEST (CommandLineTool, HelpForNoCommandIsAWrongCommandLine)
{
    for (const auto& arguments :
         {juce::StringArray{"help", "bogus"}, juce::StringArray{"help", "info", "convert"}})
    {
        const auto run = runTool (arguments);
        EXPECT_EQ (run.status, 1);
        EXPECT_TRUE (isOneWrongCommandLineLine (run.err)) << run.err;
        EXPECT_TRUE (run.out.empty());
    }
}

TEST (CommandLineTool, HelpPrintsTheUsageOnStandardOutput)
{
    const auto run = runTool ({"--help"});
    EXPECT_EQ (run.status, 0);
    EXPECT_NE (run.out.find ("Usage: tolmvesk info FILE [--json]"), std::string::npos);
    EXPECT_NE (run.out.find ("tolmvesk params FILE NUMBER"), std::string::npos);
    EXPECT_TRUE (run.err.empty());
}

TEST (CommandLineTool, VersionNamesTheApplicationVersion)
{
    const auto run = runTool ({"--version"});
    EXPECT_EQ (run.status, 0);
    EXPECT_EQ (run.out, std::string ("tolmvesk (TolmVESK Sound Librarian) ") + TOLMVESK_PROJECT_VERSION + "\n");
    EXPECT_TRUE (run.err.empty());
}

TEST_F (CommandLineToolTest, WrongCommandLinesExitOneWithOneLineOnStandardError)
{
    const auto lib = writeLibrary().getFullPathName();
    const auto prog = writeProgram().getFullPathName();
    const auto out = path ("Out.tvprog").getFullPathName();

    const std::vector<juce::StringArray> cases = {
        {},
        {"bogus"},
        {"INFO", lib},
        {"info"},
        {"info", lib, lib},
        {"info", lib, "--verbose"},
        {"info", path ("Notes.txt").getFullPathName()},
        {"convert", lib},
        {"convert", lib, out, out},
        {"extract", lib, "1"},
        {"extract", lib, "1", out, out},
        {"extract", prog, "1", out},
        {"extract", lib, "1", path ("Out.tvlib").getFullPathName()},
        {"insert", lib, "1"},
        {"insert", writePreset().getFullPathName(), "1", prog},
        {"insert", lib, "1", lib},
        {"params", lib},
        {"params", lib, "1", "2"},
    };

    for (const auto& arguments : cases)
    {
        SCOPED_TRACE (arguments.joinIntoString (" "));
        const auto run = runTool (arguments);
        EXPECT_EQ (run.status, 1);
        EXPECT_TRUE (isOneWrongCommandLineLine (run.err)) << run.err;
        EXPECT_TRUE (run.out.empty());
    }

    EXPECT_FALSE (path ("Out.tvprog").exists());
}

TEST_F (CommandLineToolTest, ProgramNumbersOutsideOneToThreeHundredAreWrongCommandLines)
{
    const auto lib = writeLibrary();
    const auto before = test::linesOf (runTool ({"info", lib.getFullPathName()}).out);
    const auto prog = writeProgram().getFullPathName();
    const auto out = path ("Out.tvprog").getFullPathName();

    for (const auto* number : {"0", "000", "301", "-1", "+1", "1.5", " 1", "1 ", "", "x", "0x10",
                               "4294967297", "99999999999999999999"})
    {
        SCOPED_TRACE (number);

        for (const auto& arguments : {juce::StringArray{"extract", lib.getFullPathName(), number, out},
                                      juce::StringArray{"insert", lib.getFullPathName(), number, prog},
                                      juce::StringArray{"params", lib.getFullPathName(), number}})
        {
            const auto run = runTool (arguments);
            EXPECT_EQ (run.status, 1) << arguments[0];
            EXPECT_NE (run.err.find ("program number must be 1 to 300"), std::string::npos) << run.err;
        }
    }

    EXPECT_FALSE (path ("Out.tvprog").exists());
    EXPECT_EQ (test::linesOf (runTool ({"info", lib.getFullPathName()}).out), before);
}

TEST_F (CommandLineToolTest, ProgramNumbersMayHaveLeadingZeros)
{
    const auto lib = writeLibrary().getFullPathName();

    for (const auto* number : {"1", "001", "0300", "300"})
    {
        SCOPED_TRACE (number);
        EXPECT_EQ (runTool ({"params", lib, number}).status, 0);
    }
}

/** Makes the folder the working directory while it lives, so that files can
    be named by names that begin with "-". */
class ScopedWorkingDirectory final
{
public:
    explicit ScopedWorkingDirectory (const juce::File& folder) { folder.setAsCurrentWorkingDirectory(); }
    ~ScopedWorkingDirectory() { previous.setAsCurrentWorkingDirectory(); }

private:
    const juce::File previous = juce::File::getCurrentWorkingDirectory();
};

TEST_F (CommandLineToolTest, DoubleDashEndsTheOptionsSoFilesMayBeginWithADash)
{
    writeLibrary ("-Songs.tvlib");
    writeProgram ("-Brass.tvprog");
    const ScopedWorkingDirectory inFolder (folder.get());

    const struct
    {
        juce::StringArray arguments;
        juce::String expectedOut;
    } cases[] = {
        {{"info", "--", "-Songs.tvlib"}, "Kind: library"},
        {{"info", "--json", "--", "-Songs.tvlib"}, "\"kind\": \"library\""},
        {{"params", "--", "-Songs.tvlib", "2"}, "Group\tIndex"},
        {{"extract", "--", "-Songs.tvlib", "2", "-Bass.tvprog"}, "Wrote program 002 (Fat Bass)"},
        {{"insert", "--", "-Songs.tvlib", "5", "-Brass.tvprog"}, "Wrote program 005 (Solo Brass)"},
        {{"convert", "--preset-info", "Name=Dash", "--", "-Songs.tvlib", "-Set.tvpreset"}, "Wrote preset"},
        // What follows "--" is never an option, not even --help.
        {{"info", "--", "--help"}, ""},
        {{"info", "-Songs.tvlib"}, ""},
        {{"info", "--", "-Songs.tvlib", "--json"}, ""},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.arguments.joinIntoString (" "));
        const auto run = runTool (c.arguments);

        if (c.expectedOut.isEmpty())
        {
            EXPECT_EQ (run.status, 1);
            EXPECT_TRUE (isOneWrongCommandLineLine (run.err)) << run.err;
        }
        else
        {
            EXPECT_EQ (run.status, 0) << run.err;
            EXPECT_NE (run.out.find (c.expectedOut.toStdString()), std::string::npos) << run.out;
        }
    }

    EXPECT_TRUE (path ("-Bass.tvprog").existsAsFile());
    EXPECT_TRUE (path ("-Set.tvpreset").existsAsFile());
    EXPECT_NE (runTool ({"info", "-Songs.tvlib"}).err.find ("after \"--\""), std::string::npos);
}
} // namespace
