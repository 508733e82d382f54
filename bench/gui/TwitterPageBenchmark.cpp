#include "app/StartupSingletons.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetStocker.h"
#include "ui/NamedFonts.h"
#include "ui/TweetActionListener.h"
#include "ui/TwitterContentsComponent.h"
#include "ui/state/RightPanePageModel.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

namespace
{
constexpr int loggedTweets = 1000;

class NoActions final : public xTV200_ui::TweetActionListener
{
public:
    void retweetRequested (const twitter::Tweet&) override {}
    void deleteRequested (const twitter::Tweet&) override {}
};

/** 1,000 logged tweets, all about program 5 of the one preset, with texts of
    one to three lines and a link each. */
void writeLog()
{
    auto& log = *xTV200_twitter::TweetStocker::getInstance();
    log.clear();

    for (int serial = 0; serial < loggedTweets; ++serial)
    {
        twitter::Tweet tweet;
        tweet.setId (juce::String (1600000000000000000LL + serial));
        tweet.setText ("Tweet " + juce::String (serial) + " " +
                       juce::String::repeatedString ("about a lovely pad ", 1 + serial % 12) +
                       "https://t.co/abc [FAC:005] #TolmVeskLibrarian");
        tweet.addUrl ("https://video.example/" + juce::String (serial), "https://t.co/abc");
        tweet.setDate ("2026-12-13T09:00:00.000Z");
        tweet.setFromUser ({juce::String (serial % 40), "User " + juce::String (serial % 40),
                            "user" + juce::String (serial % 40), ""});
        tweet.addHashtag ("TolmVeskLibrarian");
        log.add (tweet);
    }

    log.sortAndTrim();
    log.rebuildRelations (*xTV200_twitter::PresetTweetRelationHolder::getInstance());
}

void setUp()
{
    xTV200_application::StartupSingletons::createInStartupOrder();
    xTV200_ui::NamedFonts::addNamedFonts();
    xTV200_data::PresetData preset;
    preset.getInformation().prefix = "FAC";
    xTV200_data::DataCenter::getInstance()->getPresets().append (preset);
    xTV200_data::CurrentProgramData::getInstance()->selectPresetProgram (0, 4);
    xTV200_ui::RightPanePageModel::getInstance()->setPage (xTV200_ui::RightPanePageModel::webPage);
    writeLog();
}

// Making the Twitter page's list for a program with 1,000 logged tweets:
// each row is measured for its height as it will be shown. The goal is at
// most 100 ms.
void fillTwitterPageWith1000Tweets (benchmark::State& state)
{
    size_t listed = 0;

    for (auto _ : state)
    {
        xTV200_ui::TwitterContentsComponent contents (std::make_unique<NoActions>());
        listed = static_cast<size_t> (contents.getListedTweets().size());
        benchmark::DoNotOptimize (listed);
    }

    if (listed != loggedTweets)
        state.SkipWithError ("the page did not list every logged tweet");

    state.counters["tweets"] = static_cast<double> (listed);
}
BENCHMARK (fillTwitterPageWith1000Tweets)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    // Never the real preferences, log or counts of whoever runs it.
    auto home = juce::File::createTempFile ("tolmvesk-bench-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_CONFIG_HOME", home.getChildFile (".config").getFullPathName().toRawUTF8(), 1);

    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI framework;
        setUp();
        benchmark::Initialize (&argc, argv);
        result = benchmark::ReportUnrecognizedArguments (argc, argv) ? 1 : 0;

        if (result == 0)
            benchmark::RunSpecifiedBenchmarks();

        benchmark::Shutdown();
        juce::DeletedAtShutdown::deleteAll();
    }
    home.deleteRecursively();
    return result;
}
