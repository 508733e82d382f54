#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "sharing/TweetSearcherListener.h"
#include "sharing/TweetSearchRecorder.h"
#include "twitter/TwitterSearchTask.h"

#include <juce_events/juce_events.h>

namespace twitter
{
class TwitterConnection;
}

namespace xTV200_twitter
{
class NewPresetTweetHolder;
class PresetTweetRelationHolder;
class TweetStocker;

/** Searches the service for the tweets that carry the librarian's hashtag:
    the newest page, then older pages, each recorded as it arrives (logged,
    the new ones counted for their program, the log related to the programs
    again), so that a page that fails keeps what the earlier ones brought.

    A search goes on to the next older page while the page was full and
    fewer than maximumOlderPages older pages have been asked for, even where
    the log holds tweets already: what a failed search or a posted tweet left
    out below the log's newest tweet is found again, and the log takes each
    tweet once.

    One search at a time; everything here happens on the message thread, the
    requests on the Twitter worker. Observers hear once per search, when it
    has ended (state finished) or failed (state idle, with the error kept
    until the next search succeeds).
*/
class TweetSearcher final : public Singleton<TweetSearcher>,
                            public ListenerHolder<TweetSearcherListener>,
                            private juce::ChangeListener,
                            private juce::AsyncUpdater,
                            private juce::DeletedAtShutdown
{
public:
    enum State
    {
        idle = 0,               ///< never searched, or the last search failed
        searchingFirstPage = 1, ///< waiting for the newest page
        searchingOlderPage = 2, ///< waiting for an older page
        finished = 3            ///< the last search ended well
    };

    static constexpr const char* searchWord = "#TolmVeskLibrarian";
    static constexpr int pageSize = 100;
    static constexpr int maximumOlderPages = 6;

    /** Searches through the Twitter client's connection into the tweet log,
        the new-tweet counts and the relation of the process. */
    TweetSearcher();

    /** Searches through connection into the stores given; all must outlive it. */
    TweetSearcher (twitter::TwitterConnection& connection, TweetStocker& log, NewPresetTweetHolder& newTweets,
                   PresetTweetRelationHolder& relations);

    /** Takes its task back from the processor, waiting for a running request. */
    ~TweetSearcher() override;

    /** Starts a search; false, doing nothing, while one runs or when the
        client has no access token. */
    bool startSearch();

    State getState() const noexcept { return state; }
    bool isSearching() const noexcept { return state == searchingFirstPage || state == searchingOlderPage; }

    /** The failure of the last search, for the debug window and the Twitter page. */
    bool hasError() const noexcept { return error; }
    int getErrorCode() const noexcept { return errorCode; }
    const juce::String& getErrorMessage() const noexcept { return errorMessage; }

    /** The result code of the failed page (see getResultText()); 0 without an error. */
    int getResultCode() const noexcept { return resultCode; }

    /** Of the current or last search: the pages that arrived and the tweets new to the log. */
    int getPageCount() const noexcept { return pageCount; }
    int getNewTweetCount() const noexcept { return newTweetCount; }

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void handleAsyncUpdate() override;
    void takePage();
    bool shouldAskForOlderPage (int pageLength) const;
    void requestPage (const juce::String& maxId);

    TweetSearchRecorder recorder;
    twitter::TwitterSearchTask task;

    State state = idle;
    bool error = false;
    int resultCode = 0;
    int errorCode = 0;
    juce::String errorMessage;
    int olderPagesAsked = 0;
    int pageCount = 0;
    int newTweetCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TweetSearcher)
};
} // namespace xTV200_twitter
