#include "tolmvesk/EmulatorCommandOptions.h"

#include <gtest/gtest.h>

namespace
{
struct Taken
{
    tolmvesk::EmulatorCommandOptions options;
    juce::String error;
    juce::StringArray left;
};

Taken take (juce::StringArray arguments)
{
    tolmvesk::OptionReader reader (arguments);
    Taken taken;
    taken.options = tolmvesk::EmulatorCommandOptions::take (reader);
    taken.error = reader.getError();
    taken.left = arguments;
    return taken;
}

TEST (EmulatorCommandOptions, ProgramFaultsCountProgramsFromOneAsTheToolDoes)
{
    struct Case
    {
        juce::StringArray arguments;
        int brokenDump;
        int wrongNumber;
    };

    const Case cases[]{
        {{"--fail-wrong-number", "1"}, -1, 0},
        {{"--fail-wrong-number", "300"}, -1, 299},
        {{"--fail-broken-dump", "12", "--fail-wrong-number", "12"}, 11, 11},
        {{}, -1, -1},
    };

    for (const auto& c : cases)
    {
        const auto taken = take (c.arguments);
        const auto what = c.arguments.joinIntoString (" ");
        EXPECT_TRUE (taken.error.isEmpty()) << what << ": " << taken.error;
        EXPECT_EQ (taken.options.emulator.brokenDumpProgram, c.brokenDump) << what;
        EXPECT_EQ (taken.options.emulator.wrongNumberProgram, c.wrongNumber) << what;
        EXPECT_EQ (taken.options.anyGiven, ! c.arguments.isEmpty()) << what;
        EXPECT_TRUE (taken.left.isEmpty()) << what;
    }
}

TEST (EmulatorCommandOptions, AWrongNumberOutsideTheProgramsIsAnError)
{
    for (const auto* value : {"0", "301", "x"})
    {
        const auto taken = take ({"--fail-wrong-number", value});
        EXPECT_TRUE (taken.error.contains ("--fail-wrong-number")) << value << ": " << taken.error;
        EXPECT_EQ (taken.options.emulator.wrongNumberProgram, -1) << value;
    }
}
} // namespace
