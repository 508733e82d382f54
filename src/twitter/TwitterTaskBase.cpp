#include "twitter/TwitterTaskBase.h"

#include "base/LocalizedText.h"
#include "twitter/HttpTransport.h"
#include "twitter/TwitterTaskProcessor.h"

#include <chrono>

namespace twitter
{
TwitterTaskBase::TwitterTaskBase (int type, const juce::String& name, const juce::String& displayKey)
    : taskType (type)
    , displayName (getLocalizedText (displayKey))
    , jobName (name)
{
}

TwitterTaskBase::~TwitterTaskBase()
{
    // Owners take their tasks back before deleting them; should one forget,
    // a queued or finished task at least leaves no dangling pointer behind.
    // A running one cannot be saved here: its derived part is already gone.
    if (auto* processor = TwitterTaskProcessor::getInstanceWithoutCreating())
    {
        jassert (! processor->isRunning (*this));
        processor->removeTask (*this);
    }
}

void TwitterTaskBase::runJob()
{
    runAttempts();
    sendChangeMessage();
}

void TwitterTaskBase::runAttempts()
{
    for (int attempt = 0; attempt <= retryCount && ! shouldStop(); ++attempt)
    {
        if (run())
            break;

        waitBeforeRetry();
    }
}

void TwitterTaskBase::requestStop()
{
    {
        const std::lock_guard<std::mutex> guard (stopLock);
        stopRequested = true;
    }

    stopSignal.notify_all();
    cancelRequest();
}

void TwitterTaskBase::resetCancellationOf (HttpTransport& transport) const
{
    // A stop may come at any moment: reset first and look at the stop after,
    // so that a stop arriving in between still leaves the transport cancelled.
    transport.resetCancellation();

    if (shouldStop())
        transport.cancel();
}

void TwitterTaskBase::waitBeforeRetry()
{
    std::unique_lock<std::mutex> guard (stopLock);
    stopSignal.wait_for (guard, std::chrono::milliseconds (retryIntervalMs), [this] { return shouldStop(); });
}
} // namespace twitter
