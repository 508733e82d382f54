#include "tolmvesk/TwitterRetweetCommand.h"

#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/TwitterCommandContext.h"
#include "tolmvesk/Usage.h"
#include "twitter/TwitterRetweetTask.h"

namespace tolmvesk
{
int runTwitterRetweetCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto arguments = commandArguments;
    OptionReader options (arguments);
    TwitterCommandContext context;
    context.takeOptions (options);
    const auto operands = options.finish (1, "twitter retweet takes the id of a tweet");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    if (const auto status = context.open (err); status != ExitStatus::success)
        return status;

    twitter::TwitterRetweetTask retweet (context.getConnection());
    retweet.tweetId = operands[0];

    if (! TwitterCommandContext::run (retweet))
        return TwitterCommandContext::reportFailure (retweet, err);

    out << "Retweeted " << operands[0] << std::endl;
    return ExitStatus::success;
}
} // namespace tolmvesk
