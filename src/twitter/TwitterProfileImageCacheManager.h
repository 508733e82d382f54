#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "twitter/TwitterProfileImageCacheManagerListener.h"
#include "twitter/TwitterProfileImageFetcher.h"
#include "twitter/TwitterServiceSettings.h"

#include <juce_events/juce_events.h>

#include <deque>
#include <memory>
#include <set>

namespace twitter
{
class TwitterProfileImageCache;

/** Decides which profile pictures to fetch, fetches them one after another
    in the order they were first asked for, and tells its observers when a
    fetch has ended.

    Each user id is fetched at most once in a run: a picture that could not be
    fetched or was not a picture stays missing, and is never asked for again.
    Used on the message thread only; observers are called on it, in the order
    they were added.
*/
class TwitterProfileImageCacheManager final : public Singleton<TwitterProfileImageCacheManager>,
                                              public ListenerHolder<TwitterProfileImageCacheManagerListener>,
                                              private juce::MessageListener,
                                              private juce::DeletedAtShutdown
{
public:
    TwitterProfileImageCacheManager();

    /** Stops a running fetch; what waits is dropped. */
    ~TwitterProfileImageCacheManager() override;

    /** The encoded picture of the author, or an empty block while it is being
        fetched, waits, or could not be had. Asks for it the first time an id
        is seen. */
    juce::MemoryBlock getImageFor (const juce::String& userId, const juce::String& profileImageUrl);

    /** Takes the certificate authorities to trust from the settings; later
        fetches use them. */
    void setServiceSettings (const TwitterServiceSettings& settings);

    /** Carries the user id of a finished fetch from the fetching thread. */
    class InternalMessage final : public juce::Message
    {
    public:
        explicit InternalMessage (const juce::String& id)
            : userId (id)
        {
        }

        const juce::String userId;
    };

private:
    struct Request final
    {
        juce::String userId, profileImageUrl;
    };

    void request (const Request& picture);
    void start (const Request& picture);
    void handleMessage (const juce::Message& message) override;

    TwitterProfileImageCache& cache;
    juce::String caFile;

    juce::CriticalSection lock; // guards the three below
    std::set<juce::String> requestedUserIds;
    std::deque<Request> waitingList;
    bool fetchRunning = false;

    // Last, so that it stops before the rest goes.
    TwitterProfileImageFetcher fetcher;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterProfileImageCacheManager)
};
} // namespace twitter
