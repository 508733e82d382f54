#include "tolmvesk/StopSignals.h"

#include <initializer_list>
#include <pthread.h>

namespace tolmvesk
{
StopSignals::StopSignals()
{
    sigemptyset (&signals);
    for (const auto signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset (&signals, signal);
    pthread_sigmask (SIG_BLOCK, &signals, &previousMask);
}

StopSignals::~StopSignals()
{
    pthread_sigmask (SIG_SETMASK, &previousMask, nullptr);
}

void StopSignals::waitForStopSignal()
{
    int received = 0;
    sigwait (&signals, &received);
}
} // namespace tolmvesk
