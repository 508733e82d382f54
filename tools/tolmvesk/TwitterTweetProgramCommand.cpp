#include "tolmvesk/TwitterTweetProgramCommand.h"

#include "sharing/ProgramMovieTweetGenerator.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/ProgramNumber.h"
#include "tolmvesk/TwitterCommandContext.h"
#include "tolmvesk/TwitterPostCommand.h"
#include "tolmvesk/TwitterPresets.h"
#include "tolmvesk/Usage.h"

namespace tolmvesk
{
int runTwitterTweetProgramCommand (const juce::StringArray& commandArguments, std::ostream& out,
                                   std::ostream& err)
{
    auto arguments = commandArguments;
    OptionReader options (arguments);
    TwitterCommandContext context;
    context.takeOptions (options);
    const auto operands =
        options.finish (3, "twitter tweet-program takes a preset, a program number and the text");
    const auto programIndex = parseProgramNumber (operands[1], xTV200_data::PresetData::numPrograms);

    if (options.getError().isEmpty() && ! programIndex.has_value())
        options.fail ("the program number is 1 to 300, not " + operands[1].quoted());

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    TwitterPresets presets;

    if (const auto status = presets.choose (operands[0], err); status != ExitStatus::success)
        return status;

    const xTV200_twitter::ProgramMovieTweetGenerator generator (presets.getLibrary(), 0, *programIndex);
    const auto& text = operands[2];

    if (text.isEmpty())
        return reportWrongCommandLine (err, "the tweet's text is empty");

    if (generator.isRefused (text))
        return reportWrongCommandLine (
            err, "the tweet would be " + juce::String (generator.compose (text).length()) +
                     " characters; it must stay below " +
                     juce::String (xTV200_twitter::ProgramMovieTweetGenerator::maximumComposedLength));

    return postAndLogTweet (context, generator.compose (text), out, err);
}
} // namespace tolmvesk
