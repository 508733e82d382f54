// The configuration fetch hands on the link lengths of a fetch that succeeds
// and nothing else, against the emulated service of the older dialect (today's
// has no configuration request).

#include "sharing/TwitterGetConfigurationProcessor.h"
#include "app/OwnerOnlyFileWriter.h"
#include "support/FreshSingletons.h"
#include "support/TemporaryFolder.h"
#include "support/TwitterWorkerGate.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterEmulatorTestClient.h"
#include "twitter/TwitterResultCode.h"
#include "twitter/TwitterTaskProcessor.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using xTV200_twitter::TwitterGetConfigurationProcessor;

class TwitterGetConfigurationProcessorTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        FreshSingletons::SetUp();
        std::string error;
        ASSERT_TRUE (emulator.start (error)) << error;
        twitter::TwitterClient::getInstance()->initialize (folder.get(), writer);

        twitter::TwitterServiceSettings settings;
        settings.apiBaseUrl = emulator.getApiBaseUrl();
        settings.dialect = twitter::TwitterDialect::v1_1;
        settings.consumerKey = emulator.getConsumerKey();
        settings.consumerSecret = emulator.getConsumerSecret();
        connection = std::make_unique<twitter::TwitterConnection> (settings);

        // Deleted at shutdown, as the process's own is: TearDown deletes it.
        fetch = new TwitterGetConfigurationProcessor (*connection);
        fetch->setLengthsCallback ([this] (int http, int https) { lengths.push_back ({http, https}); });
    }

    void TearDown() override
    {
        FreshSingletons::TearDown();
        connection.reset();
        emulator.stop();
    }

    /** Runs one fetch to its end. A gate holds the worker while the fetch
        waits behind it, so the second start meets a fetch surely pending. */
    void runFetch()
    {
        auto* processor = twitter::TwitterTaskProcessor::getInstance();
        auto& task = fetch->getTask();
        test::TwitterWorkerGate gate;
        processor->addTask (gate);
        ASSERT_TRUE (gate.waitUntilEntered());

        ASSERT_TRUE (fetch->start());
        EXPECT_FALSE (fetch->start()) << "one fetch at a time";
        gate.release();
        ASSERT_TRUE (test::runMessageLoopUntil (
            [&] { return ! processor->isPending (task) && ! processor->isPending (gate); }, 30000));
        test::deliverPendingMessages();
    }

    test::TemporaryFolder folder;
    application::OwnerOnlyFileWriter writer;
    twitter::TwitterEmulator emulator{twitter::TwitterEmulatorOptions()};
    std::unique_ptr<twitter::TwitterConnection> connection;
    TwitterGetConfigurationProcessor* fetch = nullptr;
    std::vector<std::pair<int, int>> lengths;
};

TEST_F (TwitterGetConfigurationProcessorTest, HandsOnTheLengthsOfAFetchThatSucceedsOnly)
{
    EXPECT_FALSE (fetch->start()) << "no access token";

    test::TwitterEmulatorTestClient browser (emulator);
    ASSERT_TRUE (browser.authorize());
    ASSERT_TRUE (twitter::TwitterClient::getInstance()->setAccessToken (browser.signer.getTokenKey(),
                                                                        browser.signer.getTokenSecret()));

    emulator.setFaults ({0, 503, false, false, false});
    runFetch();
    EXPECT_NE (fetch->getTask().result, twitter::TwitterResultNoError);
    EXPECT_TRUE (lengths.empty());

    emulator.setFaults ({});
    runFetch();
    EXPECT_EQ (fetch->getTask().result, twitter::TwitterResultNoError) << fetch->getTask().errorMessage;
    EXPECT_EQ (lengths, (std::vector<std::pair<int, int>>{{23, 23}}));
}
} // namespace
