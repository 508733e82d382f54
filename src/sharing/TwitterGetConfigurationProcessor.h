#pragma once

#include "base/Singleton.h"
#include "twitter/TwitterGetConfigurationTask.h"

#include <juce_events/juce_events.h>

#include <functional>

namespace twitter
{
class TwitterConnection;
}

namespace xTV200_twitter
{
/** Fetches how many characters a link counts in a tweet, which the tweet
    composer needs, and hands the lengths on when the fetch succeeds (start-up
    stores them in the preferences). A failed fetch changes nothing. Message
    thread; the request runs on the Twitter worker.
*/
class TwitterGetConfigurationProcessor final : public Singleton<TwitterGetConfigurationProcessor>,
                                               private juce::ChangeListener,
                                               private juce::DeletedAtShutdown
{
public:
    using LengthsCallback = std::function<void (int shortUrlLength, int shortUrlLengthHttps)>;

    /** Fetches through the Twitter client's connection. */
    TwitterGetConfigurationProcessor();

    /** Fetches through connection, which must outlive it. */
    explicit TwitterGetConfigurationProcessor (twitter::TwitterConnection& connection);

    /** Takes its task back from the processor, waiting for a running request. */
    ~TwitterGetConfigurationProcessor() override;

    /** Called with the lengths of each fetch that succeeds. */
    void setLengthsCallback (LengthsCallback callback) { onLengths = std::move (callback); }

    /** Starts a fetch; false, doing nothing, while one runs or when the
        client has no access token. */
    bool start();

    twitter::TwitterGetConfigurationTask& getTask() noexcept { return task; }

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    twitter::TwitterGetConfigurationTask task;
    LengthsCallback onLengths;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterGetConfigurationProcessor)
};
} // namespace xTV200_twitter
