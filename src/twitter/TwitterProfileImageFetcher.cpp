#include "twitter/TwitterProfileImageFetcher.h"

#include "twitter/TwitterProfileImageCache.h"
#include "twitter/TwitterProfileImageFormat.h"
#include "twitter/TwitterResultCode.h"

namespace twitter
{
namespace
{
// A PNG or JPEG within the size bound; whether the rest decodes is the
// decoder's business. A page or an error document that came with status 200
// is refused here, and so is a small file that states a huge picture.
bool isAcceptablePicture (const std::string& bytes)
{
    TwitterProfileImageFormat::Size size;
    constexpr auto bound = TwitterProfileImageFetcher::maximumImageDimension;

    return TwitterProfileImageFormat::readSize (reinterpret_cast<const uint8_t*> (bytes.data()), bytes.size(),
                                                size) &&
           size.width > 0 && size.height > 0 && size.width <= bound && size.height <= bound;
}

bool isWebUrl (const juce::String& url)
{
    return url.startsWithIgnoreCase ("https://") || url.startsWithIgnoreCase ("http://");
}
} // namespace

TwitterProfileImageFetcher::TwitterProfileImageFetcher (TwitterProfileImageCache& cacheToFill,
                                                        FinishedCallback callback)
    : juce::Thread ("Profile pictures")
    , cache (cacheToFill)
    , onFinished (std::move (callback))
{
}

TwitterProfileImageFetcher::~TwitterProfileImageFetcher()
{
    signalThreadShouldExit();
    {
        const juce::ScopedLock scope (lock);

        if (transport != nullptr)
            transport->cancel();
    }
    notify();
    stopThread (-1); // the cancelled transfer ends within a second
}

void TwitterProfileImageFetcher::fetch (const juce::String& userId, const juce::String& imageUrl,
                                        const juce::String& caFile)
{
    {
        const juce::ScopedLock scope (lock);
        jassert (! pendingJob.has_value());
        pendingJob = Job{userId, imageUrl, caFile};
    }

    if (! isThreadRunning())
        startThread();

    notify();
}

std::optional<TwitterProfileImageFetcher::Job> TwitterProfileImageFetcher::takeJob()
{
    const juce::ScopedLock scope (lock);
    auto job = std::move (pendingJob);
    pendingJob.reset();
    return job;
}

// Fetching thread. One transport (one kept-alive connection) serves every
// picture until the certificate authorities change.
HttpTransport& TwitterProfileImageFetcher::getTransportFor (const juce::String& caFile)
{
    if (transport == nullptr || caFile != transportCaFile)
    {
        auto replacement = std::make_unique<HttpTransport> (caFile.toStdString());
        const juce::ScopedLock scope (lock);
        transport = std::move (replacement);
        transportCaFile = caFile;

        if (threadShouldExit())
            transport->cancel();
    }

    return *transport;
}

void TwitterProfileImageFetcher::run()
{
    while (! threadShouldExit())
    {
        auto job = takeJob();

        if (! job.has_value())
        {
            wait (-1);
            continue;
        }

        fetchInto (getTransportFor (job->caFile), cache, job->userId, job->imageUrl);

        if (! threadShouldExit())
            onFinished (job->userId);
    }
}

int TwitterProfileImageFetcher::fetchInto (HttpTransport& transport, TwitterProfileImageCache& cache,
                                           const juce::String& userId, const juce::String& imageUrl)
{
    if (userId.isEmpty())
        return TwitterResultErrorUserIdIsEmpty;

    if (! isWebUrl (imageUrl))
        return TwitterResultErrorInternal;

    HttpRequest request;
    request.url = imageUrl.toStdString();
    request.maximumBodySize = maximumImageSize;

    const auto response = transport.perform (request);

    if (! response.isComplete())
        return response.resultCode;

    if (response.status != 200 || ! isAcceptablePicture (response.body))
        return TwitterResultErrorInternal;

    cache.addImage (userId, juce::MemoryBlock (response.body.data(), response.body.size()));
    return TwitterResultNoError;
}
} // namespace twitter
