#include "twitter/TwitterTaskProcessor.h"
#include "base/SingletonLifecycleObserver.h"
#include "support/FreshSingletons.h"
#include "support/MessageLoop.h"
#include "twitter/TwitterAuthorizer.h"
#include "twitter/TwitterTaskBase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace
{
using twitter::TwitterTaskBase;
using twitter::TwitterTaskProcessor;

constexpr auto bound = std::chrono::seconds (20);

/** What the test tasks did, in the order they did it, shared by all of them. */
class TaskRecord final
{
public:
    void started (int id)
    {
        const std::lock_guard<std::mutex> guard (lock);
        startOrder.push_back (id);
        ++running;
        mostAtOnce = std::max (mostAtOnce, running);
        changed.notify_all();
    }

    void ended()
    {
        const std::lock_guard<std::mutex> guard (lock);
        --running;
        changed.notify_all();
    }

    /** Waits until the task with this id has started; false after the bound. */
    bool waitForStart (int id)
    {
        std::unique_lock<std::mutex> guard (lock);
        return changed.wait_for (
            guard, bound,
            [this, id] { return std::find (startOrder.begin(), startOrder.end(), id) != startOrder.end(); });
    }

    std::vector<int> getStartOrder() const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return startOrder;
    }

    int getMostAtOnce() const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return mostAtOnce;
    }

private:
    mutable std::mutex lock;
    std::condition_variable changed;
    std::vector<int> startOrder;
    int running = 0;
    int mostAtOnce = 0;
};

/** A task whose run() blocks until the test releases it or a stop cancels
    its "request"; the outcome is set by the test. */
class GatedTask final : public TwitterTaskBase
{
public:
    GatedTask (TaskRecord& recordToUse, int idToUse, bool gated)
        : TwitterTaskBase (99, "GatedTask", "TwitterTaskSearch")
        , record (recordToUse)
        , id (idToUse)
        , open (! gated)
    {
    }

    void release()
    {
        const std::lock_guard<std::mutex> guard (lock);
        open = true;
        gate.notify_all();
    }

    bool run() override
    {
        if (asksTheAuthorizer)
            twitter::TwitterAuthorizer::getInstance(); // as every task acting for the account does first

        record.started (id);
        ++runs;

        {
            std::unique_lock<std::mutex> guard (lock);
            releasedInTime = gate.wait_for (guard, bound, [this] { return open || cancelled; });
        }

        record.ended();
        result = succeed ? 0 : 16;
        errorCode = succeed ? 0 : 88;
        errorMessage = succeed ? "" : "Rate limit exceeded";
        return succeed;
    }

    bool succeed = true;
    bool asksTheAuthorizer = false;
    std::atomic<int> runs{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> releasedInTime{true};

protected:
    void cancelRequest() override
    {
        const std::lock_guard<std::mutex> guard (lock);
        cancelled = true;
        gate.notify_all();
    }

private:
    TaskRecord& record;
    const int id;
    std::mutex lock;
    std::condition_variable gate;
    bool open;
};

/** Hears a task's completion and notes whether it came on the message thread. */
class CompletionListener final : public juce::ChangeListener
{
public:
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        ++heard;
        onMessageThread = onMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
    }

    int heard = 0;
    bool onMessageThread = true;
};

class TwitterTaskProcessorTest : public test::FreshSingletons
{
protected:
    TaskRecord record;
};

TEST_F (TwitterTaskProcessorTest, RunsTasksOneAtATimeInTheOrderAdded)
{
    GatedTask first (record, 1, true), second (record, 2, true), third (record, 3, true);
    CompletionListener lastListener;
    third.addChangeListener (&lastListener);
    auto& processor = *TwitterTaskProcessor::getInstance();

    processor.addTask (first);
    processor.addTask (second);
    processor.addTask (third);

    ASSERT_TRUE (record.waitForStart (1));
    EXPECT_EQ (record.getStartOrder(), std::vector<int> ({1}));

    first.release();
    ASSERT_TRUE (record.waitForStart (2));
    EXPECT_EQ (record.getStartOrder(), std::vector<int> ({1, 2}));

    second.release();
    third.release();
    ASSERT_TRUE (record.waitForStart (3));
    EXPECT_EQ (record.getStartOrder(), std::vector<int> ({1, 2, 3}));
    EXPECT_EQ (record.getMostAtOnce(), 1);

    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return lastListener.heard > 0; }));
    third.removeChangeListener (&lastListener);
}

TEST_F (TwitterTaskProcessorTest, ATaskDeletedWithoutBeingTakenBackLeavesNothingBehind)
{
    GatedTask blocking (record, 1, true);
    auto& processor = *TwitterTaskProcessor::getInstance();
    processor.addTask (blocking);
    ASSERT_TRUE (record.waitForStart (1));

    {
        GatedTask forgotten (record, 2, false);
        processor.addTask (forgotten);
    }

    blocking.release();
    GatedTask later (record, 3, false);
    CompletionListener listener;
    later.addChangeListener (&listener);
    processor.addTask (later);

    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return listener.heard > 0; }));
    EXPECT_EQ (record.getStartOrder(), std::vector<int> ({1, 3}));
    later.removeChangeListener (&listener);
}

TEST_F (TwitterTaskProcessorTest, CompletionReachesListenersOnTheMessageThread)
{
    GatedTask task (record, 1, false);
    CompletionListener listener;
    task.addChangeListener (&listener);

    TwitterTaskProcessor::getInstance()->addTask (task);
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return listener.heard > 0; }));

    EXPECT_TRUE (listener.onMessageThread);
    EXPECT_EQ (task.result, 0);
    EXPECT_EQ (task.runs, 1);

    // Added again once it has finished, it runs again and is heard again.
    TwitterTaskProcessor::getInstance()->addTask (task);
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return listener.heard > 1; }));
    EXPECT_EQ (task.runs, 2);
    task.removeChangeListener (&listener);
}

TEST_F (TwitterTaskProcessorTest, AFailedTaskIsTriedAgainAsOftenAsItsRetryCountSaysAndItsFailureIsWrittenOut)
{
    GatedTask task (record, 1, false);
    task.succeed = false;
    task.retryCount = 2;
    task.retryIntervalMs = 1;
    CompletionListener listener;
    task.addChangeListener (&listener);

    testing::internal::CaptureStdout();
    TwitterTaskProcessor::getInstance()->addTask (task);
    const auto heard =
        test::runMessageLoopUntil ([&] { return listener.heard > 0; }) && test::deliverPendingMessages();
    const auto printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE (heard);

    EXPECT_EQ (task.runs, 3);
    EXPECT_EQ (task.result, 16);
    EXPECT_EQ (listener.heard, 1);
    EXPECT_EQ (printed, "Error: (88) Rate limit exceeded\n");
    task.removeChangeListener (&listener);
}

TEST_F (TwitterTaskProcessorTest, ARemovedQueuedTaskNeverRuns)
{
    GatedTask blocking (record, 1, true), removed (record, 2, true), later (record, 3, false);
    CompletionListener removedListener, laterListener;
    removed.addChangeListener (&removedListener);
    later.addChangeListener (&laterListener);
    auto& processor = *TwitterTaskProcessor::getInstance();

    processor.addTask (blocking);
    processor.addTask (removed);
    processor.addTask (later);
    ASSERT_TRUE (record.waitForStart (1));

    processor.removeTask (removed);
    EXPECT_FALSE (processor.isPending (removed));
    blocking.release();

    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return laterListener.heard > 0; }));
    EXPECT_EQ (record.getStartOrder(), std::vector<int> ({1, 3}));
    EXPECT_EQ (removed.runs, 0);
    EXPECT_EQ (removedListener.heard, 0);

    removed.removeChangeListener (&removedListener);
    later.removeChangeListener (&laterListener);
}

TEST_F (TwitterTaskProcessorTest, RemovingARunningTaskCancelsItsRequestAndWaitsForIt)
{
    GatedTask running (record, 1, true);
    auto& processor = *TwitterTaskProcessor::getInstance();

    processor.addTask (running);
    ASSERT_TRUE (record.waitForStart (1));

    processor.removeTask (running);

    EXPECT_TRUE (running.cancelled);
    EXPECT_TRUE (running.releasedInTime);
    EXPECT_FALSE (processor.isPending (running));
}

TEST_F (TwitterTaskProcessorTest, ShutdownCancelsTheRunningTaskAndSkipsItsRetriesAndTheQueue)
{
    GatedTask running (record, 1, true), queued (record, 2, false);
    running.succeed = false;
    running.retryCount = 5;
    running.retryIntervalMs = 10 * 60 * 1000; // would outlast any test, were the wait not cut short

    TwitterTaskProcessor::getInstance()->addTask (running);
    TwitterTaskProcessor::getInstance()->addTask (queued);
    ASSERT_TRUE (record.waitForStart (1));

    delete TwitterTaskProcessor::getInstance();

    EXPECT_TRUE (running.cancelled);
    EXPECT_TRUE (running.releasedInTime);
    EXPECT_EQ (running.runs, 1);
    EXPECT_EQ (queued.runs, 0);
}
} // namespace

namespace
{
/** Notes whether a task was still running when the authorizer was deleted. */
class AuthorizerDeletionWatch final : public SingletonLifecycleObserver
{
public:
    explicit AuthorizerDeletionWatch (const TwitterTaskBase& taskToWatch)
        : task (taskToWatch)
    {
    }

    void singletonCreated (const std::type_info&) override {}

    void singletonDeleted (const std::type_info& type) override
    {
        if (type != typeid (twitter::TwitterAuthorizer))
            return;

        deleted = true;
        auto* processor = TwitterTaskProcessor::getInstanceWithoutCreating();
        deletedWhileTaskRan = processor != nullptr && processor->isRunning (task);
    }

    const TwitterTaskBase& task;
    bool deleted = false;
    bool deletedWhileTaskRan = false;
};

// The tasks ask the authorizer on the worker. Made there, after the
// processor, it would be deleted first at shutdown while a task still used it.
TEST_F (TwitterTaskProcessorTest, AtShutdownTheAuthorizerGoesOnlyOnceNoTaskRuns)
{
    TwitterTaskProcessor::getInstance();
    EXPECT_NE (twitter::TwitterAuthorizer::getInstanceWithoutCreating(), nullptr)
        << "made with the processor, on the message thread";

    GatedTask running (record, 1, true);
    running.asksTheAuthorizer = true;
    TwitterTaskProcessor::getInstance()->addTask (running);
    ASSERT_TRUE (record.waitForStart (1));

    AuthorizerDeletionWatch watch (running);
    SingletonLifecycleObserver::setCurrent (&watch);
    juce::DeletedAtShutdown::deleteAll();
    SingletonLifecycleObserver::setCurrent (nullptr);

    EXPECT_TRUE (watch.deleted);
    EXPECT_FALSE (watch.deletedWhileTaskRan);
    EXPECT_TRUE (running.cancelled);
}

/** Adds its task again from the task's own change message, as an owner
    that fetches page after page does, until it has heard enough. */
class ReAddingListener final : public juce::ChangeListener
{
public:
    ReAddingListener (TwitterTaskBase& taskToAdd, int timesToHear)
        : task (taskToAdd)
        , wanted (timesToHear)
    {
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        if (++heard < wanted)
            TwitterTaskProcessor::getInstance()->addTask (task);
    }

    TwitterTaskBase& task;
    const int wanted;
    int heard = 0;
};

TEST_F (TwitterTaskProcessorTest, ATaskAddedAgainFromItsOwnChangeMessageRunsAgain)
{
    // The change message may arrive while the worker is still leaving the
    // task: that must not make the new addition count for nothing.
    GatedTask task (record, 1, false);
    ReAddingListener listener (task, 300);
    task.addChangeListener (&listener);

    TwitterTaskProcessor::getInstance()->addTask (task);
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return listener.heard == listener.wanted; }, 30000))
        << "heard " << listener.heard << " of " << listener.wanted;
    EXPECT_EQ (task.runs, listener.heard);
    task.removeChangeListener (&listener);
}
} // namespace
