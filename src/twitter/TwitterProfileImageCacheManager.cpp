#include "twitter/TwitterProfileImageCacheManager.h"

#include "twitter/TwitterProfileImageCache.h"

namespace twitter
{
TwitterProfileImageCacheManager::TwitterProfileImageCacheManager()
    : cache (*TwitterProfileImageCache::getInstance())
    , fetcher (cache, [this] (const juce::String& userId) { postMessage (new InternalMessage (userId)); })
{
}

TwitterProfileImageCacheManager::~TwitterProfileImageCacheManager()
{
    const juce::ScopedLock scope (lock);
    waitingList.clear();
    requestedUserIds.clear();
}

juce::MemoryBlock TwitterProfileImageCacheManager::getImageFor (const juce::String& userId,
                                                                const juce::String& profileImageUrl)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const juce::ScopedLock scope (lock);

    if (requestedUserIds.count (userId) == 0)
    {
        request ({userId, profileImageUrl});
        return {};
    }

    return cache.getImage (userId);
}

void TwitterProfileImageCacheManager::setServiceSettings (const TwitterServiceSettings& settings)
{
    JUCE_ASSERT_MESSAGE_THREAD
    caFile = settings.caFile;
}

// Called with the lock held.
void TwitterProfileImageCacheManager::request (const Request& picture)
{
    requestedUserIds.insert (picture.userId);

    if (fetchRunning)
        waitingList.push_back (picture);
    else
        start (picture);
}

// Called with the lock held.
void TwitterProfileImageCacheManager::start (const Request& picture)
{
    fetchRunning = true;
    fetcher.fetch (picture.userId, picture.profileImageUrl, caFile);
}

// Message thread: a fetch has ended; the next one starts before the
// observers hear of this one, so that a slow observer delays no fetch.
void TwitterProfileImageCacheManager::handleMessage (const juce::Message& message)
{
    const auto* finished = dynamic_cast<const InternalMessage*> (&message);

    if (finished == nullptr)
        return;

    {
        const juce::ScopedLock scope (lock);
        fetchRunning = false;

        if (! waitingList.empty())
        {
            const auto next = waitingList.front();
            waitingList.pop_front();
            start (next);
        }
    }

    const auto userId = finished->userId;
    callObservers ([&userId] (TwitterProfileImageCacheManagerListener& observer)
                   { observer.profileImageArrived (userId); });
}
} // namespace twitter
