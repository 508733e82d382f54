#pragma once

#include "base/Singleton.h"

#include <juce_events/juce_events.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace twitter
{
class TwitterTaskBase;

/** Runs the Twitter tasks one at a time, in the order they were added, on
    its one worker thread.

    The worker sleeps on a condition variable while the queue is empty, so an
    idle processor uses no CPU. Tasks are owned by their callers: the
    processor never deletes one. addTask() and removeTask() are called on the
    message thread, where the change messages of finished tasks arrive too.

    The processor makes the TwitterAuthorizer that its tasks ask, unless
    the start-up made it already, before it starts the worker: the
    authorizer is never made on the worker. Made after the processor, the
    authorizer is deleted first at shutdown, and it stops the worker before
    it goes (stopWorker()).
*/
class TwitterTaskProcessor final : public Singleton<TwitterTaskProcessor>,
                                   public juce::ChangeListener,
                                   public juce::DeletedAtShutdown
{
public:
    TwitterTaskProcessor();

    /** Stops the worker (stopWorker()). */
    ~TwitterTaskProcessor() override;

    /** Message thread: stops the worker for good. Drops the queued tasks,
        stops the running one through its cancelRequest() and waits only for
        that to take effect; later tasks are never run. Does nothing the
        second time. */
    void stopWorker();

    /** Whether a finished task's failure is written to the standard output
        (the default). A command-line tool that reports failures itself
        turns it off. */
    void setWritesFailures (bool shouldWrite) noexcept { writesFailures = shouldWrite; }

    /** Queues the task behind those already added. A task that is queued or
        running already stays where it is. */
    void addTask (TwitterTaskBase& task);

    /** Takes the task back before its owner deletes it: a queued task leaves
        the queue; a running one is asked to stop and waited for, as is one
        whose change message the worker is still sending. Afterwards the
        processor holds no reference to it. */
    void removeTask (TwitterTaskBase& task);

    /** True while the task is queued or running. */
    bool isPending (const TwitterTaskBase& task) const;

    /** True while the task is running on the worker thread. */
    bool isRunning (const TwitterTaskBase& task) const;

    /** True when no task is queued or running: nothing uses a connection. */
    bool isIdle() const;

    /** Message thread: a finished task's change message. Writes the failure
        of a task that failed to the standard output and stops listening. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    void runTasks();
    void stopListeningTo (TwitterTaskBase& task);

    mutable std::mutex queueLock;
    std::condition_variable queueChanged;
    std::condition_variable taskFinished;
    std::deque<TwitterTaskBase*> queue;
    TwitterTaskBase* runningTask = nullptr;
    TwitterTaskBase* announcingTask = nullptr; // finished, its change message being sent
    bool shuttingDown = false;
    bool writesFailures = true; // message thread only

    std::vector<TwitterTaskBase*> watchedTasks; // message thread only
    std::thread worker;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterTaskProcessor)
};
} // namespace twitter
