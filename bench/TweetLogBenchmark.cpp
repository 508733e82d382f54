#include "sharing/TweetStocker.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

using xTV200_twitter::TweetStocker;

namespace
{
constexpr int numTweets = TweetStocker::defaultMaxLogSize;

/** A full log of tweets as searches bring them: each with its own text,
    author, date and a link, so that the file is as large as a real one. */
std::vector<twitter::Tweet> makeFullLog()
{
    std::vector<twitter::Tweet> tweets;

    for (int i = 0; i < numTweets; ++i)
    {
        const auto author = juce::String (i % 37);
        twitter::Tweet tweet;
        tweet.setId (juce::String (1800000000000000000LL + i * 7919LL));
        tweet.setText ("[TolmVESK's \"Program " + juce::String (i) +
                       "\" sound] Warm pads and a soft attack, "
                       "great for evening sets https://t.co/x" +
                       juce::String (i) + " [FAC:" + juce::String (i % 300 + 1).paddedLeft ('0', 3) +
                       "] #TolmVeskLibrarian #synth");
        tweet.setDate ("2026-11-" + juce::String (i % 28 + 1).paddedLeft ('0', 2) +
                       "T10:" + juce::String (i % 60).paddedLeft ('0', 2) + ":00.000Z");
        tweet.setSource ("web");
        tweet.setFromUser (twitter::TwitterUser ("7700" + author, "Player " + author, "player_" + author,
                                                 "https://pbs.example.org/profile/" + author + ".png"));
        tweet.addHashtag ("TolmVeskLibrarian");
        tweet.addHashtag ("synth");
        tweet.addUrl ("https://example.org/sounds/" + juce::String (i), "https://t.co/x" + juce::String (i));
        tweets.push_back (tweet);
    }

    return tweets;
}

/** Where the log is written. scripts/run-benchmarks.sh names it, so that the
    peer reader can read the very same file afterwards. */
juce::File benchmarkFile()
{
    if (const char* path = std::getenv ("TOLMVESK_BENCH_TWEET_LOG"))
        return juce::File (path);

    return juce::File::getSpecialLocation (juce::File::tempDirectory)
        .getChildFile ("tolmvesk-bench-TweetLogs.xml");
}

/** The full log, to be saved in the benchmark file. */
void fill (TweetStocker& log)
{
    log.clear();

    for (const auto& tweet : makeFullLog())
        log.add (tweet);
}

bool writeBenchmarkFile()
{
    TweetStocker log (benchmarkFile(), numTweets);
    fill (log);
    return log.save();
}

void saveTweetLog (benchmark::State& state)
{
    TweetStocker log (benchmarkFile(), numTweets);
    fill (log);

    for (auto _ : state)
        if (! log.save())
            state.SkipWithError ("the tweet log could not be written");
}

void loadTweetLog (benchmark::State& state)
{
    if (! writeBenchmarkFile())
        state.SkipWithError ("the tweet log could not be written");

    for (auto _ : state)
    {
        // Creating the log reads and indexes the file, as at start-up.
        const TweetStocker log (benchmarkFile(), numTweets);

        if (log.getCount() != numTweets)
            state.SkipWithError ("the tweet log did not read back whole");

        benchmark::DoNotOptimize (log.getCount());
    }
}
} // namespace

BENCHMARK (saveTweetLog)->Unit (benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK (loadTweetLog)->Unit (benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
