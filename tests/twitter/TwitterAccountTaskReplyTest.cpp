// How the account tasks read replies the emulated service never sends: a
// search page with a tweet that cannot be read, an empty reply, a
// configuration that is no object or lacks its keys, a posted tweet the
// reply does not describe. Each reply comes from a one-reply-per-connection
// server on a real socket, through the real transport.

#include "app/OwnerOnlyFileWriter.h"
#include "support/FreshSingletons.h"
#include "support/TemporaryFolder.h"
#include "twitter/TwitterAuthorizer.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterGetConfigurationTask.h"
#include "twitter/TwitterPostTweetTask.h"
#include "twitter/TwitterResultCode.h"
#include "twitter/TwitterSearchTask.h"
#include "twitter/TwitterTaskCompletion.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace
{
using namespace twitter;

/** Answers every connection with the same HTTP reply, then closes it. */
class CannedReplyServer final
{
public:
    explicit CannedReplyServer (std::string replyBody)
        : body (std::move (replyBody))
    {
        listening = listener.createListener (0, "127.0.0.1");
        thread = std::thread ([this] { serve(); });
    }

    ~CannedReplyServer()
    {
        stopping = true;
        listener.close();
        thread.join();
    }

    juce::String getBaseUrl() const { return "http://127.0.0.1:" + juce::String (listener.getBoundPort()); }

    bool listening = false;

private:
    void serve()
    {
        while (! stopping)
        {
            std::unique_ptr<juce::StreamingSocket> connection (listener.waitForNextConnection());

            if (connection == nullptr)
                return;

            readRequest (*connection);
            const auto reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                               std::to_string (body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            connection->write (reply.data(), static_cast<int> (reply.size()));
        }
    }

    /** Reads the headers and as much body as they announce. */
    static void readRequest (juce::StreamingSocket& connection)
    {
        std::string request;
        char buffer[4096];

        while (request.find ("\r\n\r\n") == std::string::npos)
        {
            const auto count = connection.read (buffer, sizeof (buffer), false);

            if (count <= 0)
                return;

            request.append (buffer, static_cast<size_t> (count));
        }

        const auto headerEnd = request.find ("\r\n\r\n") + 4;
        const auto lengthAt =
            juce::String (request.substr (0, headerEnd)).toLowerCase().indexOf ("content-length:");
        const auto length =
            lengthAt < 0 ? 0
                         : juce::String (request.substr (static_cast<size_t> (lengthAt) + 15)).getIntValue();

        while (request.size() < headerEnd + static_cast<size_t> (length))
        {
            const auto count = connection.read (buffer, sizeof (buffer), false);

            if (count <= 0)
                return;

            request.append (buffer, static_cast<size_t> (count));
        }
    }

    const std::string body;
    juce::StreamingSocket listener;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

struct ReplyCase
{
    const char* name;
    TwitterDialect dialect;
    std::string replyBody;
    std::function<std::unique_ptr<TwitterTaskBase> (TwitterConnection&)> make;
    int result;
    std::function<void (const TwitterTaskBase&)> checkOutputs;
};

std::unique_ptr<TwitterTaskBase> makeSearch (TwitterConnection& connection)
{
    auto task = std::make_unique<TwitterSearchTask> (connection);
    task->searchWord = "#TolmVeskLibrarian";
    return task;
}

std::unique_ptr<TwitterTaskBase> makePost (TwitterConnection& connection)
{
    auto task = std::make_unique<TwitterPostTweetTask> (connection);
    task->tweetText = "Hear [FAC:001] #TolmVeskLibrarian";
    return task;
}

std::unique_ptr<TwitterTaskBase> makeConfiguration (TwitterConnection& connection)
{
    return std::make_unique<TwitterGetConfigurationTask> (connection);
}

void expectNoTweets (const TwitterTaskBase& task)
{
    EXPECT_TRUE (static_cast<const TwitterSearchTask&> (task).tweets.empty());
}

void expectAnalysisFailure (const TwitterTaskBase& task)
{
    expectNoTweets (task);
    EXPECT_EQ (task.errorMessage, TwitterSearchTask::analysisFailureMessage);
}

std::function<void (const TwitterTaskBase&)> expectLengths (int http, int https)
{
    return [http, https] (const TwitterTaskBase& task)
    {
        const auto& configuration = static_cast<const TwitterGetConfigurationTask&> (task);
        EXPECT_EQ (configuration.shortUrlLength, http);
        EXPECT_EQ (configuration.shortUrlLengthHttps, https);
    };
}

std::function<void (const TwitterTaskBase&)> expectPostedId (const char* id)
{
    return [id] (const TwitterTaskBase& task)
    { EXPECT_EQ (static_cast<const TwitterPostTweetTask&> (task).postedTweet.getId(), id); };
}

const std::string userV1 =
    R"("user":{"id_str":"7","name":"Ann","screen_name":"ann","profile_image_url_https":""})";

class TwitterAccountTaskReplyTest : public test::FreshSingletons,
                                    public ::testing::WithParamInterface<ReplyCase>
{
protected:
    void SetUp() override
    {
        FreshSingletons::SetUp();
        TwitterClient::getInstance()->initialize (folder.get(), writer);
        ASSERT_TRUE (TwitterClient::getInstance()->setAccessToken ("token", "secret"));
        // Counted as checked, so that the task makes its own request only.
        TwitterAuthorizer::getInstance()->setVerified (true);
    }

    test::TemporaryFolder folder;
    application::OwnerOnlyFileWriter writer;
    test::TwitterTaskCompletion completion;
};

TEST_P (TwitterAccountTaskReplyTest, ReadsTheReplyAsTheTaskPromises)
{
    const auto& c = GetParam();
    CannedReplyServer server (c.replyBody);
    ASSERT_TRUE (server.listening);

    TwitterServiceSettings settings;
    settings.apiBaseUrl = server.getBaseUrl();
    settings.dialect = c.dialect;
    settings.consumerKey = "key";
    settings.consumerSecret = "secret";
    TwitterConnection connection (settings);

    const auto task = c.make (connection);
    ASSERT_TRUE (completion.run (*task));
    EXPECT_EQ (task->result, c.result) << task->errorMessage;
    c.checkOutputs (*task);
}

INSTANTIATE_TEST_SUITE_P (
    Replies, TwitterAccountTaskReplyTest,
    ::testing::Values (
        ReplyCase{"v1_search_tweet_without_entities", TwitterDialect::v1_1,
                  R"({"statuses":[{"id_str":"1","text":"[FAC:001]",)" + userV1 + "}]}", makeSearch,
                  TwitterResultErrorFailedToAnalyzeSearchResult, expectAnalysisFailure},
        ReplyCase{"v2_search_tweet_without_id", TwitterDialect::v2, R"({"data":[{"text":"[FAC:001]"}]})",
                  makeSearch, TwitterResultErrorFailedToAnalyzeSearchResult, expectAnalysisFailure},
        ReplyCase{"v2_search_nothing_found", TwitterDialect::v2, R"({"meta":{"result_count":0}})", makeSearch,
                  TwitterResultNoError, expectNoTweets},
        ReplyCase{"v1_search_empty_reply", TwitterDialect::v1_1, "", makeSearch,
                  TwitterResultErrorFailedToSearch, expectNoTweets},
        ReplyCase{"v1_configuration_not_an_object", TwitterDialect::v1_1, "[23]", makeConfiguration,
                  TwitterResultErrorFailedToGetConfiguration, expectLengths (22, 23)},
        ReplyCase{"v1_configuration_without_lengths", TwitterDialect::v1_1, "{}", makeConfiguration,
                  TwitterResultNoError, expectLengths (0, 0)},
        ReplyCase{"v1_configuration_lengths_as_text", TwitterDialect::v1_1,
                  R"({"short_url_length":"24 chars","short_url_length_https":25})", makeConfiguration,
                  TwitterResultNoError, expectLengths (24, 25)},
        ReplyCase{"v1_post_reply_without_tweet", TwitterDialect::v1_1, "{}", makePost, TwitterResultNoError,
                  expectPostedId ("")},
        ReplyCase{"v2_post_reply_with_tweet", TwitterDialect::v2, R"({"data":{"id":"5","text":"hi"}})",
                  makePost, TwitterResultNoError, expectPostedId ("5")}),
    [] (const auto& testCase) { return std::string (testCase.param.name); });
} // namespace
