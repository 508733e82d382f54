#include "twitter/TwitterTaskProcessor.h"

#include "base/TerminalText.h"
#include "twitter/TwitterAuthorizer.h"
#include "twitter/TwitterTaskBase.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace twitter
{
TwitterTaskProcessor::TwitterTaskProcessor()
{
    TwitterAuthorizer::getInstance();
    worker = std::thread ([this] { runTasks(); });
}

TwitterTaskProcessor::~TwitterTaskProcessor()
{
    stopWorker();

    for (auto* task : watchedTasks)
        task->removeChangeListener (this);
}

void TwitterTaskProcessor::stopWorker()
{
    {
        const std::lock_guard<std::mutex> guard (queueLock);
        shuttingDown = true;
        queue.clear();

        if (runningTask != nullptr)
            runningTask->requestStop();
    }

    queueChanged.notify_all();

    if (worker.joinable())
        worker.join();
}

void TwitterTaskProcessor::addTask (TwitterTaskBase& task)
{
    {
        const std::lock_guard<std::mutex> guard (queueLock);

        if (runningTask == &task || std::find (queue.begin(), queue.end(), &task) != queue.end())
            return;

        task.clearStopRequest();
        queue.push_back (&task);
    }

    if (std::find (watchedTasks.begin(), watchedTasks.end(), &task) == watchedTasks.end())
    {
        task.addChangeListener (this);
        watchedTasks.push_back (&task);
    }

    queueChanged.notify_one();
}

void TwitterTaskProcessor::removeTask (TwitterTaskBase& task)
{
    {
        std::unique_lock<std::mutex> guard (queueLock);
        queue.erase (std::remove (queue.begin(), queue.end(), &task), queue.end());

        if (runningTask == &task)
            task.requestStop();

        taskFinished.wait (guard, [this, &task] { return runningTask != &task && announcingTask != &task; });
    }

    stopListeningTo (task);
}

bool TwitterTaskProcessor::isPending (const TwitterTaskBase& task) const
{
    const std::lock_guard<std::mutex> guard (queueLock);
    return runningTask == &task || std::find (queue.begin(), queue.end(), &task) != queue.end();
}

bool TwitterTaskProcessor::isRunning (const TwitterTaskBase& task) const
{
    const std::lock_guard<std::mutex> guard (queueLock);
    return runningTask == &task;
}

bool TwitterTaskProcessor::isIdle() const
{
    const std::lock_guard<std::mutex> guard (queueLock);
    return runningTask == nullptr && queue.empty();
}

void TwitterTaskProcessor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto found = std::find_if (watchedTasks.begin(), watchedTasks.end(),
                               [source] (TwitterTaskBase* task) { return task == source; });

    if (found == watchedTasks.end())
        return;

    auto& task = **found;

    if (task.result != 0 && writesFailures)
    {
        std::printf ("Error: (%d) %s\n", task.errorCode, TerminalText::toLine (task.errorMessage).c_str());
        std::fflush (stdout);
    }

    // Added again meanwhile: its next change message is still wanted.
    if (! isPending (task))
        stopListeningTo (task);
}

void TwitterTaskProcessor::stopListeningTo (TwitterTaskBase& task)
{
    task.removeChangeListener (this);
    watchedTasks.erase (std::remove (watchedTasks.begin(), watchedTasks.end(), &task), watchedTasks.end());
}

void TwitterTaskProcessor::runTasks()
{
    std::unique_lock<std::mutex> guard (queueLock);

    for (;;)
    {
        queueChanged.wait (guard, [this] { return shuttingDown || ! queue.empty(); });

        if (shuttingDown)
            return;

        runningTask = queue.front();
        queue.pop_front();

        guard.unlock();
        runningTask->runAttempts();
        guard.lock();

        // The task counts as finished before its listeners can hear of it,
        // so that one of them may add it again at once (as a search does for
        // its next page). The message goes out with the lock released: the
        // message thread wakes at once and takes the lock to add the next
        // task. Until the message is on its way removeTask() still waits, so
        // the owner cannot delete the task under it.
        auto* finished = std::exchange (runningTask, nullptr);
        announcingTask = finished;
        guard.unlock();
        finished->sendChangeMessage();
        guard.lock();
        announcingTask = nullptr;
        taskFinished.notify_all();
    }
}
} // namespace twitter
