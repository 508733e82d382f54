#pragma once

/** How much one thread of this process has run and slept so far, from its
    status files under /proc. Reading them takes a few system calls: keep the
    reads out of what a benchmark times. */
struct ThreadUse
{
    /** Times the thread gave up its CPU to wait, each ended by a wake-up. */
    long voluntarySwitches = 0;
    /** Times the scheduler took its CPU away while it could have run on. */
    long involuntarySwitches = 0;
    /** User and system time, in clock ticks. */
    long cpuTicks = 0;

    static ThreadUse read (long threadId);
};
