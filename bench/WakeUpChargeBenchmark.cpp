#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <thread>

// What this machine charges a thread, in CPU time, for being woken: two
// threads hand a turn back and forth, each doing the same fixed work in its
// turn, and their CPU time beyond that work's is the charge of the wake-ups.
// On bare metal it is a microsecond or two. A virtual CPU that halts while
// idle may count the time its host takes to resume it as the woken thread's,
// and a search against the emulated service wakes the client's two threads
// about 26 times: the search benchmark reports that count beside this charge.
namespace
{
constexpr int numTurns = 2000;

std::int64_t readCpuNanoseconds (clockid_t clock)
{
    timespec time{};
    clock_gettime (clock, &time);
    return static_cast<std::int64_t> (time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

/** Work of a fixed number of instructions, about 50 microseconds' worth: the
    client does about that much between two of its wake-ups. */
std::uint64_t doTurnsWork (std::uint64_t seed)
{
    for (int i = 0; i < 40'000; ++i)
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;

    return seed;
}

/** A turn passed between two threads by a condition variable, as the client's
    task queue passes a task to its worker. */
class TurnTable final
{
public:
    /** Waits for the given side's turn, does the work and passes the turn on. */
    void play (int side, std::uint64_t& seed)
    {
        for (int turn = side; turn < numTurns; turn += 2)
        {
            std::unique_lock<std::mutex> guard (lock);
            changed.wait (guard, [this, turn] { return nextTurn == turn; });
            guard.unlock();
            seed = doTurnsWork (seed);
            guard.lock();
            ++nextTurn;
            changed.notify_one();
        }
    }

private:
    std::mutex lock;
    std::condition_variable changed;
    int nextTurn = 0;
};

/** Keeps the calling thread on one CPU, when asked to. */
void pinToFirstCpu (bool pin)
{
    if (! pin)
        return;

    cpu_set_t cpus;
    CPU_ZERO (&cpus);
    CPU_SET (0, &cpus);
    pthread_setaffinity_np (pthread_self(), sizeof (cpus), &cpus);
}

/** CPU time of both threads for numTurns turns, in nanoseconds. */
std::int64_t playTurns (bool onOneCpu, std::uint64_t& seed)
{
    TurnTable table;
    std::int64_t otherCpu = 0;
    std::uint64_t otherSeed = seed;

    std::thread other (
        [&]
        {
            pinToFirstCpu (onOneCpu);
            const auto before = readCpuNanoseconds (CLOCK_THREAD_CPUTIME_ID);
            table.play (1, otherSeed);
            otherCpu = readCpuNanoseconds (CLOCK_THREAD_CPUTIME_ID) - before;
        });

    const auto before = readCpuNanoseconds (CLOCK_THREAD_CPUTIME_ID);
    table.play (0, seed);
    const auto ownCpu = readCpuNanoseconds (CLOCK_THREAD_CPUTIME_ID) - before;
    other.join();
    seed ^= otherSeed;
    return ownCpu + otherCpu;
}

/** CPU time of the same work done by one thread without a hand-over. */
std::int64_t workAlone (std::uint64_t& seed)
{
    const auto before = readCpuNanoseconds (CLOCK_THREAD_CPUTIME_ID);

    for (int turn = 0; turn < numTurns; ++turn)
        seed = doTurnsWork (seed);

    return readCpuNanoseconds (CLOCK_THREAD_CPUTIME_ID) - before;
}

// range(0): 0 lets the scheduler place the two threads, as it places the
// client's; 1 keeps both on the first CPU (this thread too, for the run).
void wakeUpCharge (benchmark::State& state)
{
    const bool onOneCpu = state.range (0) != 0;
    cpu_set_t formerCpus;
    pthread_getaffinity_np (pthread_self(), sizeof (formerCpus), &formerCpus);
    pinToFirstCpu (onOneCpu);

    std::uint64_t seed = 1;
    std::int64_t handedOver = 0, alone = 0;

    for (auto _ : state)
    {
        alone += workAlone (seed);
        handedOver += playTurns (onOneCpu, seed);
    }

    benchmark::DoNotOptimize (seed);
    pthread_setaffinity_np (pthread_self(), sizeof (formerCpus), &formerCpus);

    // Every turn but the first begins with a wake-up.
    const auto wakeUps = static_cast<double> (state.iterations()) * (numTurns - 1);
    state.counters["charge_us_per_wakeup"] = static_cast<double> (handedOver - alone) / 1000.0 / wakeUps;
    state.counters["work_us_per_turn"] =
        static_cast<double> (alone) / 1000.0 / (static_cast<double> (state.iterations()) * numTurns);
}
} // namespace

BENCHMARK (wakeUpCharge)->Arg (0)->Arg (1)->Iterations (5)->UseRealTime()->Unit (benchmark::kMillisecond);
