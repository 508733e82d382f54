#include "tolmvesk/TwitterSearchCommand.h"

#include "base/JsonWriter.h"
#include "base/MessageLoopRunner.h"
#include "sharing/TweetSearcher.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/TwitterCommandContext.h"
#include "tolmvesk/TwitterStores.h"
#include "tolmvesk/Usage.h"
#include "twitter/TwitterAuthorizer.h"
#include "twitter/TwitterResultCode.h"

namespace tolmvesk
{
namespace
{
using xTV200_twitter::TweetSearcher;

/** Notes the end of the search, which the searcher tells once per search. */
class SearchEnd final : public xTV200_twitter::TweetSearcherListener
{
public:
    void tweetSearchStateChanged() override { ended = true; }

    bool ended = false;
};

void printResult (const TweetSearcher& searcher, int logged, bool json, std::ostream& out)
{
    if (json)
    {
        auto document = std::make_unique<juce::DynamicObject>();
        document->setProperty ("new", searcher.getNewTweetCount());
        document->setProperty ("logged", logged);
        document->setProperty ("pages", searcher.getPageCount());
        out << JsonWriter::toString (juce::var (document.release())) << '\n';
    }
    else
    {
        out << searcher.getNewTweetCount() << " new, " << logged << " logged, " << searcher.getPageCount()
            << (searcher.getPageCount() == 1 ? " page\n" : " pages\n");
    }

    out.flush();
}
} // namespace

int runTwitterSearchCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto arguments = commandArguments;
    OptionReader options (arguments);
    TwitterCommandContext context;
    context.takeOptions (options);
    const auto json = options.takeFlag ("--json");
    options.finish (0, "twitter search takes no file or number");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    if (const auto status = context.open (err, TwitterCommandContext::StoreUse::writes);
        status != ExitStatus::success)
        return status;

    const auto stores = context.openStores();
    TweetSearcher searcher (context.getConnection(), stores->getLog(), stores->getCounts(),
                            stores->getRelations());
    SearchEnd end;
    searcher.addObserver (&end);

    if (! searcher.startSearch())
        return TwitterCommandContext::reportFailure (twitter::TwitterResultErrorNoAccessToken, 0,
                                                     twitter::TwitterAuthorizer::noAccessTokenMessage, err);

    // The pages arrive as change messages, the end as the searcher's own update.
    MessageLoopRunner::runUntil ([&end] { return end.ended; });
    searcher.removeObserver (&end);

    // A failed page keeps what the pages before it found.
    if (! stores->save (err))
        return ExitStatus::fileError;

    if (searcher.hasError())
        return TwitterCommandContext::reportFailure (searcher.getResultCode(), searcher.getErrorCode(),
                                                     searcher.getErrorMessage(), err);

    printResult (searcher, stores->getLog().getCount(), json, out);
    return ExitStatus::success;
}
} // namespace tolmvesk
