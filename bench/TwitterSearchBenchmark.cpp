#include "app/OwnerOnlyFileWriter.h"
#include "base/MessageLoopRunner.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetSearcher.h"
#include "sharing/TweetStocker.h"
#include "ThreadUse.h"
#include "twitter/emulator/EmulatedUserTable.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/OAuthSigner.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterTaskBase.h"
#include "twitter/TwitterTaskProcessor.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <ctime>
#include <mutex>
#include <pthread.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

extern char** environ;

// A whole search as the librarian runs it: the newest page and six older
// ones, 100 tweets each, against the emulated service in this process, over
// HTTP in today's dialect. The client's CPU time is that of the two threads
// it runs on (this one, which records the pages, and the Twitter worker, which
// signs, sends and reads them); the service's threads are left out. Beside it
// the same seven requests, signed alike, made by the curl program.
namespace
{
using xTV200_twitter::TweetSearcher;

constexpr int numPages = 1 + TweetSearcher::maximumOlderPages;

/** Nanoseconds a thread of this process has run, by its CPU-time clock: the
    scheduler's own count, read without a file or a system call of note. */
std::int64_t readThreadCpuNanoseconds (clockid_t threadClock)
{
    timespec time{};
    clock_gettime (threadClock, &time);
    return static_cast<std::int64_t> (time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

/** Learns the Twitter worker's CPU-time clock and thread id by running on it once. */
class WorkerClockTask final : public twitter::TwitterTaskBase
{
public:
    WorkerClockTask()
        : TwitterTaskBase (0, "WorkerClockTask", "TwitterTaskSearch")
    {
    }

    bool run() override
    {
        const std::lock_guard<std::mutex> guard (lock);
        pthread_getcpuclockid (pthread_self(), &threadClock);
        threadId = static_cast<long> (syscall (SYS_gettid));
        known = true;
        done.notify_all();
        return true;
    }

    /** Waits until the task has run; the worker's clock and thread id. */
    std::pair<clockid_t, long> wait()
    {
        std::unique_lock<std::mutex> guard (lock);
        done.wait (guard, [this] { return known; });
        return {threadClock, threadId};
    }

private:
    std::mutex lock;
    std::condition_variable done;
    clockid_t threadClock{};
    long threadId = 0;
    bool known = false;
};

/** The emulated service, its musician's token in the client, and a connection to it. */
class SearchSetUp final
{
public:
    SearchSetUp()
    {
        juce::MessageManager::getInstance();
        tokenFolder.createDirectory();
        std::string error;

        if (! emulator.start (error))
            return;

        auto& tokens = emulator.getTokens();
        const auto requestToken = tokens.issueRequestToken ("oob");
        const auto accessToken =
            tokens.exchange (requestToken.key, tokens.authorize (requestToken.key).value_or (""),
                             twitter::EmulatedUserTable::getMusician().id);

        if (! accessToken.has_value())
            return;

        twitter::TwitterServiceSettings settings;
        settings.apiBaseUrl = emulator.getApiBaseUrl();
        settings.consumerKey = emulator.getConsumerKey();
        settings.consumerSecret = emulator.getConsumerSecret();
        connection = std::make_unique<twitter::TwitterConnection> (settings);

        auto* client = twitter::TwitterClient::getInstance();
        client->initialize (tokenFolder, writer);
        tokenKey = accessToken->key;
        tokenSecret = accessToken->secret;
        ready = client->setAccessToken (tokenKey, tokenSecret);

        WorkerClockTask marker;
        twitter::TwitterTaskProcessor::getInstance()->addTask (marker);
        std::tie (workerClock, workerThreadId) = marker.wait();
        twitter::TwitterTaskProcessor::getInstance()->removeTask (marker);
    }

    ~SearchSetUp()
    {
        emulator.stop();
        juce::DeletedAtShutdown::deleteAll();
        juce::MessageManager::deleteInstance();
        tokenFolder.deleteRecursively();
    }

    /** What one search records into (an empty log, its counts and relations)
        and the searcher, which the librarian makes once for its whole run. */
    struct Round final
    {
        explicit Round (twitter::TwitterConnection& connection)
            : searcher (connection, log, counts, relations)
        {
        }

        xTV200_twitter::TweetStocker log{juce::File(), xTV200_twitter::TweetStocker::defaultMaxLogSize};
        xTV200_twitter::NewPresetTweetHolder counts{juce::File()};
        xTV200_twitter::PresetTweetRelationHolder relations;
        TweetSearcher searcher;

        /** The ids of the log, oldest first. */
        std::vector<juce::String> getIds() const
        {
            std::vector<juce::String> ids;
            for (int i = 0; i < log.getCount(); ++i)
                ids.push_back (log.getTweet (i).getId());
            return ids;
        }
    };

    /** One whole search into the round's log; the number of pages, or -1 after an error. */
    static int search (Round& round)
    {
        auto& searcher = round.searcher;

        struct End final : xTV200_twitter::TweetSearcherListener
        {
            void tweetSearchStateChanged() override { ended = true; }
            bool ended = false;
        } end;

        searcher.addObserver (&end);
        searcher.startSearch();
        MessageLoopRunner::runUntil ([&end] { return end.ended; });
        searcher.removeObserver (&end);
        return searcher.hasError() ? -1 : searcher.getPageCount();
    }

    /** One whole search into an empty log; the ids of the log, oldest first. */
    std::vector<juce::String> search (int& pages)
    {
        Round round (*connection);
        pages = search (round);
        return round.getIds();
    }

    bool ready = false;
    twitter::TwitterEmulator emulator{twitter::TwitterEmulatorOptions()};
    std::unique_ptr<twitter::TwitterConnection> connection;
    std::string tokenKey, tokenSecret;
    clockid_t workerClock{};
    long workerThreadId = 0;
    const long messageThreadId = static_cast<long> (syscall (SYS_gettid));

    /** Voluntary switches of the client's two threads so far. */
    long readClientSwitches() const
    {
        return ThreadUse::read (messageThreadId).voluntarySwitches +
               ThreadUse::read (workerThreadId).voluntarySwitches;
    }

private:
    /** The token files, where the user's own are never touched. */
    juce::File tokenFolder{juce::File::createTempFile ("tolmvesk-bench-twitter")};
    application::OwnerOnlyFileWriter writer;
};

void wholeSearch (benchmark::State& state)
{
    SearchSetUp setUp;

    if (! setUp.ready)
    {
        state.SkipWithError ("the emulated service or the client could not be set up");
        return;
    }

    int pages = 0;
    setUp.search (pages); // the account check, once per token, stays out of the measurement
    std::int64_t messageThreadCpu = 0, workerCpu = 0;
    // Read once around all rounds: reading the files between rounds would
    // disturb the rounds, and nothing but the searches sleeps in between.
    const auto switchesBefore = setUp.readClientSwitches();

    for (auto _ : state)
    {
        // The log and the searcher of each round are made and emptied outside
        // the measured span: the librarian keeps one of each for its whole run.
        state.PauseTiming();
        auto round = std::make_unique<SearchSetUp::Round> (*setUp.connection);
        state.ResumeTiming();

        const auto messageThreadBefore = readThreadCpuNanoseconds (CLOCK_THREAD_CPUTIME_ID);
        const auto workerBefore = readThreadCpuNanoseconds (setUp.workerClock);
        pages = setUp.search (*round);
        messageThreadCpu += readThreadCpuNanoseconds (CLOCK_THREAD_CPUTIME_ID) - messageThreadBefore;
        workerCpu += readThreadCpuNanoseconds (setUp.workerClock) - workerBefore;

        state.PauseTiming();
        const auto numLogged = round->log.getCount();
        round.reset();
        state.ResumeTiming();

        if (pages != numPages || numLogged != numPages * TweetSearcher::pageSize)
            state.SkipWithError ("the search did not bring seven full pages");
    }

    const auto clientSwitches = setUp.readClientSwitches() - switchesBefore;
    const auto iterations = static_cast<double> (state.iterations());
    const auto perSearchMs = [iterations] (std::int64_t nanoseconds)
    { return static_cast<double> (nanoseconds) / 1.0e6 / iterations; };
    state.counters["client_cpu_ms"] = perSearchMs (messageThreadCpu + workerCpu);
    state.counters["worker_cpu_ms"] = perSearchMs (workerCpu);
    state.counters["client_wakeups"] = static_cast<double> (clientSwitches) / iterations;
}

/** The seven search URLs the client asks for, each page below the oldest tweet of the one before. */
std::vector<std::string> makePageUrls (const std::string& apiBase,
                                       const std::vector<juce::String>& oldestFirst)
{
    const std::string first = apiBase + "/2/tweets/search/recent?query=%23TolmVeskLibrarian&max_results=100"
                                        "&tweet.fields=created_at,entities,author_id&expansions=author_id"
                                        "&user.fields=name%2Cusername%2Cprofile_image_url";
    std::vector<std::string> urls{first};
    const auto count = static_cast<int> (oldestFirst.size());

    for (int page = 1; page < numPages; ++page)
        urls.push_back (
            first + "&until_id=" +
            oldestFirst[static_cast<size_t> (count - page * TweetSearcher::pageSize)].toStdString());

    return urls;
}

/** Text as a quoted value of curl's config file holds it. */
std::string quoteForCurl (const std::string& text)
{
    std::string quoted;

    for (const auto character : text)
    {
        if (character == '"' || character == '\\')
            quoted += '\\';

        quoted += character;
    }

    return quoted;
}

/** Runs curl with a config file and waits for it; its exit status. */
int runCurl (const std::string& configFile)
{
    std::vector<std::string> arguments{"curl", "--config", configFile};
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back (argument.data());
    argv.push_back (nullptr);

    pid_t pid = 0;
    if (posix_spawnp (&pid, "curl", nullptr, nullptr, argv.data(), environ) != 0)
        return -1;

    int status = 0;
    waitpid (pid, &status, 0);
    return WIFEXITED (status) ? WEXITSTATUS (status) : -1;
}

void curlSevenPages (benchmark::State& state)
{
    SearchSetUp setUp;
    int pages = 0;
    const auto ids = setUp.ready ? setUp.search (pages) : std::vector<juce::String>();

    if (pages != numPages)
    {
        state.SkipWithError ("the search did not bring seven pages to repeat");
        return;
    }

    const auto urls = makePageUrls (setUp.emulator.getApiBaseUrl(), ids);
    const juce::TemporaryFile config (".curlrc");
    twitter::OAuthSigner signer;
    signer.setConsumerKey (setUp.emulator.getConsumerKey());
    signer.setConsumerSecret (setUp.emulator.getConsumerSecret());
    signer.setTokenKey (setUp.tokenKey);
    signer.setTokenSecret (setUp.tokenSecret);

    for (auto _ : state)
    {
        // Fresh signatures each round (the service refuses a nonce it has seen), made outside the timing.
        state.PauseTiming();
        std::string text;
        for (const auto& url : urls)
        {
            twitter::HttpRequest request;
            request.url = url;
            signer.sign (request);
            // As the client asks: compressed replies. "next" starts the options of
            // the following URL.
            text += std::string (text.empty() ? "" : "next\n") + "url = \"" + url +
                    "\"\noutput = \"/dev/null\"\nsilent\nfail\ncompressed\nheader = \"Authorization: " +
                    quoteForCurl (request.authorization) + "\"\n";
        }
        config.getFile().replaceWithText (text);
        state.ResumeTiming();

        if (runCurl (config.getFile().getFullPathName().toStdString()) != 0)
        {
            state.SkipWithError ("curl failed");
            break;
        }
    }
}
} // namespace

BENCHMARK (wholeSearch)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (20);
BENCHMARK (curlSevenPages)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (20);
