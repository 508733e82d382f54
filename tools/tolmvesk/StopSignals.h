#pragma once

#include <csignal>

namespace tolmvesk
{
/** Holds the stop signals (SIGINT, SIGTERM, SIGHUP) back from every thread
    started while it lives, so that waitForStopSignal() receives them instead
    of their default action. Made on the main thread before any other thread
    starts. */
class StopSignals final
{
public:
    StopSignals();
    ~StopSignals();

    /** Blocks the calling thread until one of the signals arrives. */
    void waitForStopSignal();

private:
    sigset_t signals;
    sigset_t previousMask;

    StopSignals (const StopSignals&) = delete;
    StopSignals& operator= (const StopSignals&) = delete;
};
} // namespace tolmvesk
