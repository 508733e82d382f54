#include "tolmvesk/TwitterDeleteCommand.h"

#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/TwitterCommandContext.h"
#include "tolmvesk/TwitterStores.h"
#include "tolmvesk/Usage.h"
#include "twitter/TwitterDeleteTweetTask.h"

namespace tolmvesk
{
int runTwitterDeleteCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto arguments = commandArguments;
    OptionReader options (arguments);
    TwitterCommandContext context;
    context.takeOptions (options);
    const auto operands = options.finish (1, "twitter delete takes the id of a tweet");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    if (const auto status = context.open (err, TwitterCommandContext::StoreUse::writes);
        status != ExitStatus::success)
        return status;

    twitter::TwitterDeleteTweetTask deletion (context.getConnection());
    deletion.tweetId = operands[0];
    const auto deleted = TwitterCommandContext::run (deletion);

    // Gone from the log either way: a tweet the service no longer knows
    // (deleted elsewhere) should not stay listed. Saved again here to learn
    // whether the log could be written.
    const auto stores = context.openStores();
    stores->getLog().remove (operands[0]);

    if (! stores->save (err))
        return ExitStatus::fileError;

    if (! deleted)
        return TwitterCommandContext::reportFailure (deletion, err);

    out << "Deleted " << operands[0] << std::endl;
    return ExitStatus::success;
}
} // namespace tolmvesk
