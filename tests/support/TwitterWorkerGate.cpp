#include "support/TwitterWorkerGate.h"

#include <chrono>

namespace test
{
TwitterWorkerGate::TwitterWorkerGate()
    : TwitterTaskBase (99, "WorkerGate", "TwitterTaskSearch")
{
}

bool TwitterWorkerGate::run()
{
    std::unique_lock<std::mutex> guard (lock);
    entered = true;
    changed.notify_all();
    changed.wait_for (guard, std::chrono::seconds (30), [this] { return open; });
    return true;
}

bool TwitterWorkerGate::waitUntilEntered()
{
    std::unique_lock<std::mutex> guard (lock);
    return changed.wait_for (guard, std::chrono::seconds (30), [this] { return entered; });
}

void TwitterWorkerGate::release()
{
    const std::lock_guard<std::mutex> guard (lock);
    open = true;
    changed.notify_all();
}
} // namespace test
