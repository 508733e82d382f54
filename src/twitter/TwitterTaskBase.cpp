#include "twitter/TwitterTaskBase.h"

#include "base/LocalizedText.h"

#include <chrono>

namespace twitter
{
TwitterTaskBase::TwitterTaskBase (int type, const juce::String& name, const juce::String& displayKey)
    : taskType (type), displayName (getLocalizedText (displayKey)), jobName (name)
{
}

TwitterTaskBase::~TwitterTaskBase() = default;

void TwitterTaskBase::runJob()
{
    for (int attempt = 0; attempt <= retryCount && ! shouldStop(); ++attempt)
    {
        if (run())
            break;

        waitBeforeRetry();
    }

    sendChangeMessage();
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

void TwitterTaskBase::waitBeforeRetry()
{
    std::unique_lock<std::mutex> guard (stopLock);
    stopSignal.wait_for (guard, std::chrono::milliseconds (retryIntervalMs), [this] { return shouldStop(); });
}
} // namespace twitter
