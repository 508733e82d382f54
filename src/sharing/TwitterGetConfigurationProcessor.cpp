#include "sharing/TwitterGetConfigurationProcessor.h"

#include "twitter/TwitterClient.h"
#include "twitter/TwitterResultCode.h"
#include "twitter/TwitterTaskProcessor.h"

namespace xTV200_twitter
{
TwitterGetConfigurationProcessor::TwitterGetConfigurationProcessor()
    : TwitterGetConfigurationProcessor (twitter::TwitterClient::getInstance()->getConnection())
{
}

TwitterGetConfigurationProcessor::TwitterGetConfigurationProcessor (twitter::TwitterConnection& connection)
    : task (connection)
{
    task.addChangeListener (this);
}

TwitterGetConfigurationProcessor::~TwitterGetConfigurationProcessor()
{
    if (auto* processor = twitter::TwitterTaskProcessor::getInstanceWithoutCreating())
        processor->removeTask (task);

    task.removeChangeListener (this);
}

bool TwitterGetConfigurationProcessor::start()
{
    auto* processor = twitter::TwitterTaskProcessor::getInstance();

    if (processor->isPending (task) || ! twitter::TwitterClient::getInstance()->hasAccessToken())
        return false;

    processor->addTask (task);
    return true;
}

void TwitterGetConfigurationProcessor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &task && task.result == twitter::TwitterResultNoError && onLengths)
        onLengths (task.shortUrlLength, task.shortUrlLengthHttps);
}
} // namespace xTV200_twitter
