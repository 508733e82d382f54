#include "ThreadUse.h"
#include "twitter/TwitterTaskBase.h"
#include "twitter/TwitterTaskProcessor.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using twitter::TwitterTaskBase;
using twitter::TwitterTaskProcessor;

/** A task that only notes that it ran and on which thread. */
class NotingTask final : public TwitterTaskBase
{
public:
    NotingTask()
        : TwitterTaskBase (0, "NotingTask", "TwitterTaskSearch")
    {
    }

    bool run() override
    {
        const std::lock_guard<std::mutex> guard (lock);
        workerThreadId = static_cast<long> (syscall (SYS_gettid));
        ran = true;
        done.notify_all();
        return true;
    }

    long waitUntilRun()
    {
        std::unique_lock<std::mutex> guard (lock);
        done.wait (guard, [this] { return ran; });
        return workerThreadId;
    }

private:
    std::mutex lock;
    std::condition_variable done;
    bool ran = false;
    long workerThreadId = 0;
};

/** Leaves no process-wide object behind for the next benchmark. */
void deleteProcessWideObjects()
{
    juce::DeletedAtShutdown::deleteAll();
    juce::MessageManager::deleteInstance();
}

// How long a task takes from addTask() to its run() on the worker: the
// hand-over through the queue and the condition variable.
void handOverOneTask (benchmark::State& state)
{
    juce::MessageManager::getInstance();
    std::vector<std::unique_ptr<NotingTask>> tasks;
    auto* processor = TwitterTaskProcessor::getInstance();

    for (auto _ : state)
    {
        tasks.push_back (std::make_unique<NotingTask>());
        processor->addTask (*tasks.back());
        benchmark::DoNotOptimize (tasks.back()->waitUntilRun());
    }

    delete processor;
    tasks.clear();
    deleteProcessWideObjects();
}
BENCHMARK (handOverOneTask)->Iterations (2000)->UseRealTime();

// What an idle processor costs: the worker's wake-ups and CPU time while no
// task is queued (goal: none of either).
void idleWorker (benchmark::State& state)
{
    juce::MessageManager::getInstance();
    auto* processor = TwitterTaskProcessor::getInstance();
    NotingTask first;
    processor->addTask (first);
    const auto workerThreadId = first.waitUntilRun();
    processor->removeTask (first);

    ThreadUse before, after;

    for (auto _ : state)
    {
        before = ThreadUse::read (workerThreadId);
        std::this_thread::sleep_for (std::chrono::seconds (2));
        after = ThreadUse::read (workerThreadId);
    }

    state.counters["worker_wakeups"] =
        static_cast<double> (after.voluntarySwitches + after.involuntarySwitches - before.voluntarySwitches -
                             before.involuntarySwitches);
    state.counters["worker_cpu_ticks"] = static_cast<double> (after.cpuTicks - before.cpuTicks);
    delete processor;
    deleteProcessWideObjects();
}
BENCHMARK (idleWorker)->Iterations (1)->UseRealTime()->Unit (benchmark::kMillisecond);

// The same measure for the framework's one-thread pool, for comparison: its
// idle thread wakes twice a second to look for work.
void idleFrameworkPool (benchmark::State& state)
{
    juce::ThreadPool pool (1);
    std::atomic<long> workerThreadId{0};
    juce::WaitableEvent ran;
    pool.addJob (
        [&]
        {
            workerThreadId = static_cast<long> (syscall (SYS_gettid));
            ran.signal();
        });
    ran.wait();

    ThreadUse before, after;

    for (auto _ : state)
    {
        before = ThreadUse::read (workerThreadId);
        std::this_thread::sleep_for (std::chrono::seconds (2));
        after = ThreadUse::read (workerThreadId);
    }

    state.counters["worker_wakeups"] =
        static_cast<double> (after.voluntarySwitches + after.involuntarySwitches - before.voluntarySwitches -
                             before.involuntarySwitches);
    state.counters["worker_cpu_ticks"] = static_cast<double> (after.cpuTicks - before.cpuTicks);
}
BENCHMARK (idleFrameworkPool)->Iterations (1)->UseRealTime()->Unit (benchmark::kMillisecond);
} // namespace
