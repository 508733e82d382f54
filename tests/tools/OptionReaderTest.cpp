#include "tolmvesk/OptionReader.h"

#include <gtest/gtest.h>

namespace
{
using tolmvesk::OptionReader;

TEST (OptionReader, DoubleDashEndsTheOptions)
{
    juce::StringArray arguments{"--json", "a.tvlib", "--", "--json", "-b.tvlib", "--"};
    OptionReader options (arguments);

    EXPECT_TRUE (options.takeFlag ("--json"));
    EXPECT_FALSE (options.takeFlag ("--json")) << "the one after \"--\" is a file";
    options.rejectUnknownOptions();
    EXPECT_TRUE (options.getError().isEmpty()) << options.getError();
    EXPECT_EQ (options.getOperands(), (juce::StringArray{"a.tvlib", "--json", "-b.tvlib", "--"}));
}

TEST (OptionReader, AValueOptionDoesNotTakeItsValueFromBehindTheDoubleDash)
{
    juce::StringArray arguments{"--programs", "--", "1-5"};
    OptionReader options (arguments);

    EXPECT_FALSE (options.takeValue ("--programs").has_value());
    EXPECT_EQ (options.getError(), "--programs needs a value");
    EXPECT_EQ (options.getOperands(), juce::StringArray{"1-5"});
}

TEST (OptionReader, TellsOptionsFromNegativeNumbersAndNamesTheWayOutForFiles)
{
    const struct
    {
        juce::StringArray arguments;
        const char* expectedError;
    } cases[] = {
        {{"a.tvlib", "-1"}, ""},
        {{"-", "x"}, ""},
        {{"--verbose"}, "unknown option \"--verbose\""},
        {{"-v"}, "unknown option \"-v\""},
        {{"-Song.tvlib"}, "unknown option \"-Song.tvlib\" (name a file that begins with \"-\" after \"--\")"},
        {{"--", "-Song.tvlib", "--verbose"}, ""},
    };

    for (const auto& c : cases)
    {
        auto arguments = c.arguments;
        OptionReader options (arguments);
        options.rejectUnknownOptions();
        EXPECT_EQ (options.getError(), c.expectedError) << c.arguments.joinIntoString (" ");
    }
}

TEST (OptionReader, TakesEveryValueOfARepeatedOptionInBothForms)
{
    juce::StringArray arguments{"--set", "a=1", "in", "--set=b=2", "--set", "", "out", "--set"};
    OptionReader options (arguments);

    EXPECT_EQ (options.takeEveryValue ("--set"), (juce::StringArray{"a=1", "b=2", ""}));
    EXPECT_EQ (options.getError(), "--set needs a value");
    EXPECT_EQ (options.getNumTaken(), 3);
    EXPECT_EQ (options.getOperands(), (juce::StringArray{"in", "out"}));
}

TEST (OptionReader, FinishChecksTheNumberOfOperandsAfterTheOptions)
{
    juce::StringArray arguments{"one", "--", "two"};
    OptionReader options (arguments);
    EXPECT_EQ (options.finish (2, "takes two"), (juce::StringArray{"one", "two"}));
    EXPECT_TRUE (options.getError().isEmpty());

    juce::StringArray tooMany{"one", "two", "three"};
    OptionReader strict (tooMany);
    strict.finish (2, "takes two");
    EXPECT_EQ (strict.getError(), "takes two");

    // An unknown option is the first thing wrong, before the count.
    juce::StringArray withOption{"one", "--odd"};
    OptionReader first (withOption);
    first.finish (2, "takes two");
    EXPECT_EQ (first.getError(), "unknown option \"--odd\"");
}
} // namespace
