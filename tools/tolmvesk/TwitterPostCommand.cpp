#include "tolmvesk/TwitterPostCommand.h"

#include "sharing/PostedTweetCompleter.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/TwitterCommandContext.h"
#include "tolmvesk/TwitterStores.h"
#include "tolmvesk/Usage.h"
#include "twitter/TwitterPostTweetTask.h"

namespace tolmvesk
{
int runTwitterPostCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto arguments = commandArguments;
    OptionReader options (arguments);
    TwitterCommandContext context;
    context.takeOptions (options);
    const auto operands = options.finish (1, "twitter post takes the text of the tweet");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    return postAndLogTweet (context, operands[0], out, err);
}

int postAndLogTweet (TwitterCommandContext& context, const juce::String& text, std::ostream& out,
                     std::ostream& err)
{
    if (const auto status = context.open (err, TwitterCommandContext::StoreUse::writes);
        status != ExitStatus::success)
        return status;

    twitter::TwitterPostTweetTask post (context.getConnection());
    post.tweetText = text;

    if (! TwitterCommandContext::run (post))
        return TwitterCommandContext::reportFailure (post, err);

    // As the tweet dialog does: the posted tweet is listed at once, without a
    // search, with what today's service leaves out of its reply filled in.
    const xTV200_twitter::PostedTweetCompleter completer (context.getAccountUserId(),
                                                          context.getAccountScreenName());
    const auto posted = completer.complete (post.postedTweet, juce::Time::getCurrentTime());
    const auto stores = context.openStores();
    stores->getRecorder().recordPosted (posted);

    if (! stores->save (err))
        return ExitStatus::fileError;

    out << posted.getId() << std::endl;
    return ExitStatus::success;
}
} // namespace tolmvesk
