#pragma once

#include "twitter/HttpTransport.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <optional>

namespace twitter
{
class TwitterProfileImageCache;

/** Fetches profile pictures, one at a time, on a thread of its own, and
    stores each one that arrives whole in the profile image cache.

    A picture request is not signed: it goes to the picture's own URL through
    the project's HTTP transport, under the transport's time bound and TLS
    rules. The thread starts with the first fetch and then sleeps until the
    next one is asked for.
*/
class TwitterProfileImageFetcher final : private juce::Thread
{
public:
    /** A larger reply is refused: a profile picture is a few kilobytes. */
    static constexpr size_t maximumImageSize = 1024 * 1024;

    /** A picture that states a larger width or height is refused, however few
        its bytes: decoded, it would take far more memory than it is worth. */
    static constexpr int maximumImageDimension = 2048;

    /** Called on the fetching thread when a fetch has ended, whatever its outcome. */
    using FinishedCallback = std::function<void (const juce::String& userId)>;

    TwitterProfileImageFetcher (TwitterProfileImageCache& cache, FinishedCallback onFinished);

    /** Ends a running transfer at once and stops the thread; no callback follows. */
    ~TwitterProfileImageFetcher() override;

    /** Starts fetching one picture. Only called when the previous fetch has
        finished. caFile: the certificate authorities to trust, empty for the
        system's. Message thread. */
    void fetch (const juce::String& userId, const juce::String& imageUrl, const juce::String& caFile);

    /** Fetches one picture with the transport and, when it is one, stores it
        under the user id. Returns a Twitter result code: 0 when stored. */
    static int fetchInto (HttpTransport& transport, TwitterProfileImageCache& cache,
                          const juce::String& userId, const juce::String& imageUrl);

private:
    struct Job final
    {
        juce::String userId, imageUrl, caFile;
    };

    void run() override;
    std::optional<Job> takeJob();
    HttpTransport& getTransportFor (const juce::String& caFile);

    TwitterProfileImageCache& cache;
    FinishedCallback onFinished;

    juce::CriticalSection lock; // guards pendingJob and transport's replacement
    std::optional<Job> pendingJob;
    std::unique_ptr<HttpTransport> transport; // used on the fetching thread only
    juce::String transportCaFile;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterProfileImageFetcher)
};
} // namespace twitter
