#pragma once

#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "app/StartupSingletons.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetStocker.h"
#include "support/FreshSingletons.h"
#include "support/MessageLoop.h"
#include "ui/NamedFonts.h"
#include "ui/TweetActionListener.h"
#include "ui/TweetTextDisplayComponent.h"
#include "ui/TwitterContentsComponent.h"
#include "ui/state/RightPanePageModel.h"
#include "ui/state/TweetListRefresher.h"

#include <memory>
#include <vector>

namespace test
{
/** Remembers the rows' Retweet and Delete requests. */
class RecordingTweetActions final : public xTV200_ui::TweetActionListener
{
public:
    void retweetRequested (const twitter::Tweet& tweet) override { retweeted.push_back (tweet.getId()); }
    void deleteRequested (const twitter::Tweet& tweet) override { deleted.push_back (tweet.getId()); }

    std::vector<juce::String> retweeted, deleted;
};

/** One installed preset with the factory bundle's prefix "FAC", the
    Twitter page shown, the user's own id "7", and a tweet log written
    before each test. */
class TwitterPageFixture : public FreshSingletons
{
protected:
    static constexpr const char* ownUserId = "7";

    void SetUp() override
    {
        FreshSingletons::SetUp();
        xTV200_application::StartupSingletons::createInStartupOrder();
        xTV200_ui::NamedFonts::addNamedFonts();

        xTV200_data::PresetData preset;
        preset.getInformation().prefix = "FAC";
        xTV200_data::DataCenter::getInstance()->getPresets().append (preset);

        xTV200_preferences::PreferencesData::getInstance()->setString (
            xTV200_preferences::PreferenceKeys::TwitterUserID, ownUserId);
        xTV200_preferences::PreferencesData::getInstance()->setString (
            xTV200_preferences::PreferenceKeys::TwitterWebBaseUrl, "http://web.example");

        log().clear();
        counts().clear();
        xTV200_ui::RightPanePageModel::getInstance()->setPage (xTV200_ui::RightPanePageModel::webPage);
        select (4);
    }

    void TearDown() override
    {
        contents.reset();
        FreshSingletons::TearDown();
    }

    static xTV200_twitter::TweetStocker& log() { return *xTV200_twitter::TweetStocker::getInstance(); }
    static xTV200_twitter::NewPresetTweetHolder& counts() { return *xTV200_twitter::NewPresetTweetHolder::getInstance(); }

public:
    /** A tweet about program number (1-based) of the preset, by author. */
    static twitter::Tweet makeTweet (juce::int64 serial, int programNumber, const juce::String& authorId = "42",
                                     const juce::String& date = "2026-12-13T09:00:00.000Z")
    {
        twitter::Tweet tweet;
        tweet.setId (juce::String (1600000000000000000LL + serial));
        tweet.setText ("Tweet " + juce::String (serial) + " [FAC:" +
                       juce::String (programNumber).paddedLeft ('0', 3) + "] #TolmVeskLibrarian");
        tweet.setDate (date);
        tweet.setFromUser ({authorId, "Ann " + authorId, "ann" + authorId, ""});
        tweet.addHashtag ("TolmVeskLibrarian");
        return tweet;
    }

protected:
    /** Logs the tweets and relates them, as a search does. */
    static void writeLog (const std::vector<twitter::Tweet>& tweets)
    {
        for (const auto& tweet : tweets)
            log().add (tweet);

        log().sortAndTrim();
        log().rebuildRelations (*xTV200_twitter::PresetTweetRelationHolder::getInstance());
    }

    static void select (int programIndex)
    {
        xTV200_data::CurrentProgramData::getInstance()->selectPresetProgram (0, programIndex);
        deliverPendingMessages();
    }

    xTV200_ui::TwitterContentsComponent& makeContents()
    {
        auto recording = std::make_unique<RecordingTweetActions>();
        actions = recording.get();
        contents = std::make_unique<xTV200_ui::TwitterContentsComponent> (std::move (recording));
        contents->setSize (600, 900);
        contents->setVisible (true);
        deliverPendingMessages();
        return *contents;
    }

    std::vector<juce::String> listedIds() const
    {
        std::vector<juce::String> ids;
        for (const auto& tweet : contents->getListedTweets())
            ids.push_back (tweet.getId());
        return ids;
    }

    static juce::String idOf (juce::int64 serial) { return juce::String (1600000000000000000LL + serial); }

    /** A press and release at the middle of the character at index. */
    static void clickCharacter (xTV200_ui::TweetTextDisplayComponent& text, int index)
    {
        const auto point = text.getLayout().getCharacterBounds (index).getCentre();
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        const juce::MouseEvent event (source, point, {}, juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f,
                                      0.0f, &text, &text, now, point, now, 1, false);
        text.mouseDown (event);
        text.mouseUp (event);
    }

    std::unique_ptr<xTV200_ui::TwitterContentsComponent> contents;
    RecordingTweetActions* actions = nullptr;
};
} // namespace test
