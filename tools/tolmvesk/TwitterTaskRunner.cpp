#include "tolmvesk/TwitterTaskRunner.h"

#include "twitter/TwitterTaskBase.h"
#include "twitter/TwitterTaskProcessor.h"

namespace tolmvesk
{
namespace
{
/** Runs on the worker thread after every task added before it. */
class FinishMarker final : public twitter::TwitterTaskBase
{
public:
    // Type 0 is no task of the service; the display name is never shown.
    FinishMarker()
        : TwitterTaskBase (0, "TwitterTaskRunnerMarker", "TwitterTaskAccountVerify")
    {
    }

    bool run() override
    {
        reached.signal();
        return true;
    }

    juce::WaitableEvent reached;
};
} // namespace

int TwitterTaskRunner::run (twitter::TwitterTaskBase& task)
{
    auto* processor = twitter::TwitterTaskProcessor::getInstance();
    FinishMarker marker;
    processor->addTask (task);
    processor->addTask (marker);
    marker.reached.wait (-1);

    // The marker may still be sending its change message; wait for it to end
    // before it goes out of scope.
    processor->removeTask (marker);
    return task.result;
}
} // namespace tolmvesk
