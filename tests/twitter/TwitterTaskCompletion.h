#pragma once

#include "support/MessageLoop.h"
#include "twitter/TwitterTaskBase.h"
#include "twitter/TwitterTaskProcessor.h"

#include <juce_events/juce_events.h>

namespace test
{
/** Adds a task to the processor and runs the message loop until its change
    message arrives, as the librarian's windows hear of it. */
class TwitterTaskCompletion final : public juce::ChangeListener
{
public:
    /** False when the change message did not arrive within 30 s. */
    bool run (twitter::TwitterTaskBase& task)
    {
        finished = false;
        task.addChangeListener (this);
        twitter::TwitterTaskProcessor::getInstance()->addTask (task);
        const auto arrived = runMessageLoopUntil ([this] { return finished; }, 30000);
        task.removeChangeListener (this);
        return arrived;
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { finished = true; }

private:
    bool finished = false;
};
} // namespace test
