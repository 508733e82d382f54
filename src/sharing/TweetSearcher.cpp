#include "sharing/TweetSearcher.h"

#include "sharing/NewPresetTweetHolder.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetStocker.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterResultCode.h"
#include "twitter/TwitterTaskProcessor.h"

#include <utility>

namespace xTV200_twitter
{
namespace
{
/** The decimal id one below id, so that the next page starts below the
    oldest tweet of this one instead of repeating it (a page holds the tweets
    up to its highest id inclusive). Anything but digits is left as it is. */
juce::String idBelow (const juce::String& id)
{
    if (id.isEmpty() || ! id.containsOnly ("0123456789") || id.containsOnly ("0"))
        return id;

    auto digits = id.toStdString();

    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
    {
        if (*digit != '0')
        {
            --*digit;
            break;
        }

        *digit = '9';
    }

    // Keep the length: the service's ids are compared as text of equal length.
    return juce::String (digits);
}
} // namespace

TweetSearcher::TweetSearcher()
    : TweetSearcher (twitter::TwitterClient::getInstance()->getConnection(), *TweetStocker::getInstance(),
                     *NewPresetTweetHolder::getInstance(), *PresetTweetRelationHolder::getInstance())
{
}

TweetSearcher::TweetSearcher (twitter::TwitterConnection& connection, TweetStocker& tweetLog,
                              NewPresetTweetHolder& newTweets, PresetTweetRelationHolder& relations)
    : recorder (tweetLog, newTweets, relations)
    , task (connection)
{
    task.addChangeListener (this);
}

TweetSearcher::~TweetSearcher()
{
    if (auto* processor = twitter::TwitterTaskProcessor::getInstanceWithoutCreating())
        processor->removeTask (task);

    task.removeChangeListener (this);
    cancelPendingUpdate();
}

bool TweetSearcher::startSearch()
{
    if (isSearching() || ! twitter::TwitterClient::getInstance()->hasAccessToken())
        return false;

    state = searchingFirstPage;
    olderPagesAsked = 0;
    pageCount = 0;
    newTweetCount = 0;
    requestPage ({});
    return true;
}

void TweetSearcher::requestPage (const juce::String& maxId)
{
    task.searchWord = searchWord;
    task.count = pageSize;
    task.maxId = maxId;
    twitter::TwitterTaskProcessor::getInstance()->addTask (task);
}

void TweetSearcher::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &task || ! isSearching())
        return;

    if (task.result != twitter::TwitterResultNoError)
    {
        // What the earlier pages brought is logged already and stays.
        error = true;
        resultCode = task.result;
        errorCode = task.errorCode;
        errorMessage = task.errorMessage;
        state = idle;
        triggerAsyncUpdate();
        return;
    }

    // The page's tweets move into the log; what the next request needs of them is kept first.
    const auto pageLength = static_cast<int> (task.tweets.size());
    const auto oldestId = task.tweets.empty() ? juce::String() : task.tweets.back().getId();
    takePage();

    if (shouldAskForOlderPage (pageLength))
    {
        state = searchingOlderPage;
        ++olderPagesAsked;
        requestPage (idBelow (oldestId));
        return;
    }

    state = finished;
    triggerAsyncUpdate();
}

void TweetSearcher::takePage()
{
    error = false;
    resultCode = 0;
    errorCode = 0;
    errorMessage = {};
    ++pageCount;
    newTweetCount += recorder.recordPage (std::exchange (task.tweets, {}));
}

bool TweetSearcher::shouldAskForOlderPage (int pageLength) const
{
    return pageLength == pageSize && olderPagesAsked < maximumOlderPages;
}

void TweetSearcher::handleAsyncUpdate()
{
    callObservers ([] (TweetSearcherListener& observer) { observer.tweetSearchStateChanged(); });
}
} // namespace xTV200_twitter
