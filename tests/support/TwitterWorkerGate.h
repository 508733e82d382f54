#pragma once

#include "twitter/TwitterTaskBase.h"

#include <condition_variable>
#include <mutex>

namespace test
{
/** A task that holds the Twitter worker until released, so that a test can
    act while the tasks queued behind it are certainly still pending. */
class TwitterWorkerGate final : public twitter::TwitterTaskBase
{
public:
    TwitterWorkerGate();

    /** Worker thread: waits for release (at most 30 s, so a failed test ends). */
    bool run() override;

    bool waitUntilEntered();
    void release();

private:
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false, open = false;
};
} // namespace test
