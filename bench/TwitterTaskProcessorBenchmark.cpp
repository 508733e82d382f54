#include "twitter/TwitterTaskBase.h"
#include "twitter/TwitterTaskProcessor.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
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

/** Voluntary plus involuntary context switches and CPU ticks of one thread of this process. */
struct ThreadUse
{
    long switches = 0;
    long cpuTicks = 0;
};

ThreadUse readThreadUse (long threadId)
{
    const auto folder = "/proc/self/task/" + std::to_string (threadId);
    ThreadUse use;

    std::ifstream status (folder + "/status");
    std::string line;

    while (std::getline (status, line))
        if (line.rfind ("voluntary_ctxt_switches:", 0) == 0 ||
            line.rfind ("nonvoluntary_ctxt_switches:", 0) == 0)
            use.switches += std::stol (line.substr (line.find (':') + 1));

    // Fields 14 and 15 of stat, after the command name in parentheses: user and system ticks.
    std::ifstream statFile (folder + "/stat");
    std::string stat ((std::istreambuf_iterator<char> (statFile)), std::istreambuf_iterator<char>());
    std::istringstream fields (stat.substr (stat.rfind (')') + 2));
    std::string field;

    for (int index = 3; index <= 15 && fields >> field; ++index)
        if (index >= 14)
            use.cpuTicks += std::stol (field);

    return use;
}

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
        before = readThreadUse (workerThreadId);
        std::this_thread::sleep_for (std::chrono::seconds (2));
        after = readThreadUse (workerThreadId);
    }

    state.counters["worker_wakeups"] = static_cast<double> (after.switches - before.switches);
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
        before = readThreadUse (workerThreadId);
        std::this_thread::sleep_for (std::chrono::seconds (2));
        after = readThreadUse (workerThreadId);
    }

    state.counters["worker_wakeups"] = static_cast<double> (after.switches - before.switches);
    state.counters["worker_cpu_ticks"] = static_cast<double> (after.cpuTicks - before.cpuTicks);
}
BENCHMARK (idleFrameworkPool)->Iterations (1)->UseRealTime()->Unit (benchmark::kMillisecond);
} // namespace
