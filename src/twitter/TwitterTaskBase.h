#pragma once

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace twitter
{
class HttpTransport;

/** One background job of the Twitter client: filled in on the message
    thread, run once on the task processor's worker thread, then announced
    with a change message that reaches the listeners on the message thread,
    where they read the result and the outputs.

    A concrete task implements run() (worker thread) and, when it waits on
    something that can be interrupted, cancelRequest() (any thread). The
    owner keeps the task; before deleting it, it takes it back with
    TwitterTaskProcessor::removeTask().
*/
class TwitterTaskBase : public juce::ChangeBroadcaster
{
public:
    /** displayKey: the strings-table key of the name shown to the user. */
    TwitterTaskBase (int taskType, const juce::String& jobName, const juce::String& displayKey);
    ~TwitterTaskBase() override;

    /** Worker thread: runAttempts(), then sends the change message. */
    void runJob();

    /** Worker thread: run() up to retryCount + 1 times until it succeeds,
        waiting retryInterval after each failed attempt. Returns early,
        without a further attempt or wait, once a stop has been requested. */
    void runAttempts();

    /** Worker thread: does the task's work once; true on success. */
    virtual bool run() = 0;

    const juce::String& getJobName() const noexcept { return jobName; }

    /** Any thread: makes runJob() end as soon as the running attempt does and
        asks that attempt to end at once through cancelRequest(). */
    void requestStop();

    bool shouldStop() const noexcept { return stopRequested; }

    /** Set on the worker thread, read after the change message. */
    const int taskType;
    juce::String errorMessage;
    const juce::String displayName;
    int result = 0;
    int errorCode = 0;
    int retryCount = 0;
    int retryIntervalMs = 500;

protected:
    /** Any thread: ends the request in progress, if the task makes one
        (e.g. through its transport's cancel()). A transport stays cancelled
        until reset, so a task that cancels one resets it before its next
        request. */
    virtual void cancelRequest() {}

    /** Worker thread, before a run's first request: clears a cancellation
        that a stop of an earlier run left in transport, unless this run is
        asked to stop too. */
    void resetCancellationOf (HttpTransport& transport) const;

private:
    friend class TwitterTaskProcessor;

    /** Message thread, before the task is queued again. */
    void clearStopRequest() noexcept { stopRequested = false; }

    /** Sleeps for the retry interval unless a stop is requested meanwhile. */
    void waitBeforeRetry();

    const juce::String jobName;
    std::atomic<bool> stopRequested{false};
    std::mutex stopLock;
    std::condition_variable stopSignal;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterTaskBase)
};
} // namespace twitter
