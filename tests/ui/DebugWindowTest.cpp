// The debug window: it opens only in debug mode, lists the current program's
// parameters as the parameter map reads them, follows every way the current
// program changes, filters, copies, and shows the logged tweets' XML.

#include "ui/DebugWindow.h"
#include "app/DebugModeModel.h"
#include "app/LibraryEditProcessor.h"
#include "app/PreferencesData.h"
#include "app/StartupSingletons.h"
#include "base/UserDataFolder.h"
#include "data/ApplicationUndoManager.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/ParameterListing.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/SharingFixtures.h"
#include "sharing/TweetSearcher.h"
#include "sharing/TweetStocker.h"
#include "support/FreshSingletons.h"
#include "support/RefusingPort.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "ui/CTRVClipboard.h"
#include "ui/DebugContentComponent.h"
#include "ui/DebugWindowManager.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/NamedFonts.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using xTV200_application::DebugModeModel;
using xTV200_data::CurrentProgramData;
using xTV200_data::DataCenter;
using xTV200_data::ProgramData;
using xTV200_ui::DebugParameterListComponent;
using xTV200_ui::DebugWindowManager;

ProgramData makeNamedProgram (const char* name)
{
    ProgramData program;
    const auto padded = juce::String (name).paddedRight (' ', 12);
    for (int i = 0; i < 12; ++i)
        program.setByte (i, static_cast<juce::uint8> (padded[i]));
    return program;
}

class DebugWindowTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        FreshSingletons::SetUp();
        xTV200_preferences::PreferencesData::getDefaultPreferencesFile().deleteFile();
        markerFile().deleteFile();
        xTV200_application::StartupSingletons::createInStartupOrder();
    }

    void TearDown() override
    {
        if (auto* manager = DebugWindowManager::getInstanceWithoutCreating())
            manager->deleteWindow();

        // The model lives for the whole process: leave it as a run without markers.
        DebugModeModel::getInstance()->debugMode = false;
        DebugModeModel::getInstance()->showDebugInformation = false;
        markerFile().deleteFile();
        FreshSingletons::TearDown();
    }

    static juce::File markerFile()
    {
        return getUserDataFolder().getChildFile (DebugModeModel::debugModeFileName);
    }

    static void enterDebugMode()
    {
        getUserDataFolder().createDirectory();
        ASSERT_TRUE (markerFile().create().wasOk());
        DebugModeModel::getInstance()->readMarkerFiles (getUserDataFolder());
    }

    static xTV200_ui::DebugContentComponent& openContent()
    {
        DebugWindowManager::getInstance()->openOrBringToFront();
        auto* window = DebugWindowManager::getInstance()->getWindow();
        EXPECT_NE (window, nullptr);
        return *dynamic_cast<xTV200_ui::DebugContentComponent*> (window->getContentComponent());
    }

    static juce::StringArray firstRowTexts (DebugParameterListComponent& list)
    {
        return {list.getCellText (0, DebugParameterListComponent::nameColumn),
                list.getCellText (0, DebugParameterListComponent::textColumn)};
    }

    static void typeInto (juce::TextEditor& editor, const juce::String& word)
    {
        editor.grabKeyboardFocus();
        for (auto c : word)
            editor.keyPressed (juce::KeyPress (static_cast<int> (c), {}, c));
    }
};

TEST_F (DebugWindowTest, OpensOnlyInDebugModeAsOneWindowThatKeepsItsBounds)
{
    auto* manager = DebugWindowManager::getInstance();
    manager->openOrBringToFront();
    EXPECT_EQ (manager->getWindow(), nullptr) << "no window without the marker file";

    enterDebugMode();
    manager->openOrBringToFront();
    auto* window = manager->getWindow();
    ASSERT_NE (window, nullptr);
    EXPECT_TRUE (window->isOnDesktop());
    EXPECT_TRUE (window->isVisible());
    EXPECT_EQ (window->getName(), "Debug");
    ASSERT_NE (dynamic_cast<xTV200_ui::DebugContentComponent*> (window->getContentComponent()), nullptr);

    manager->openOrBringToFront();
    EXPECT_EQ (manager->getWindow(), window) << "the open window is kept";

    window->setBounds (40, 50, 700, 450);
    window->closeButtonPressed();
    EXPECT_EQ (manager->getWindow(), window) << "not deleted inside its own button's callback";
    ASSERT_TRUE (test::runMessageLoopUntil ([manager] { return manager->getWindow() == nullptr; }));

    manager->openOrBringToFront();
    ASSERT_NE (manager->getWindow(), nullptr);
    EXPECT_EQ (manager->getWindow()->getBounds(), juce::Rectangle<int> (40, 50, 700, 450));
}

TEST_F (DebugWindowTest, ListsEveryParameterOfTheCurrentProgramAndFollowsItsChanges)
{
    enterDebugMode();
    auto& list = openContent().getParameterList();

    const ProgramData initial;
    const auto expected = xTV200_data::listProgramParameters ({initial.getBytes(), ProgramData::numBytes});
    ASSERT_EQ (list.getShownEntries().size(), expected.size());
    ASSERT_EQ (list.getTable().getNumRows(), static_cast<int> (expected.size()));

    for (size_t row = 0; row < expected.size(); ++row)
    {
        const auto r = static_cast<int> (row);
        ASSERT_EQ (list.getCellText (r, DebugParameterListComponent::groupColumn),
                   juce::String (expected[row].id.group));
        ASSERT_EQ (list.getCellText (r, DebugParameterListComponent::indexColumn),
                   juce::String (expected[row].id.index));
        ASSERT_EQ (list.getCellText (r, DebugParameterListComponent::nameColumn), expected[row].info.name);
        ASSERT_EQ (list.getCellText (r, DebugParameterListComponent::valueColumn),
                   juce::String (expected[row].value));
        ASSERT_EQ (list.getCellText (r, DebugParameterListComponent::textColumn), expected[row].text);
    }

    EXPECT_EQ (list.getCellText (0, DebugParameterListComponent::sectionColumn), "program common");
    EXPECT_EQ (list.getCellText (0, DebugParameterListComponent::stateColumn), "active");
    EXPECT_TRUE (list.getProgramDescription().startsWith ("Library program 001"))
        << list.getProgramDescription();

    xTV200_data::PresetData preset;
    preset.getInformation().prefix = "ABC";
    preset.getProgram (4) = makeNamedProgram ("PRESET");
    DataCenter::getInstance()->getPresets().append (preset);
    DataCenter::getInstance()->getLibrary().getProgram (1) = makeNamedProgram ("SECOND");

    struct Step
    {
        const char* what;
        std::function<void()> change;
        juce::StringArray firstRow; // name and text of Program Name 1; empty: no rows
        const char* description;
    };

    xTV200_application::LibraryEditProcessor edits;
    auto received = DataCenter::getInstance()->getLibrary();
    received.getProgram (0) = makeNamedProgram ("RECEIVED");

    const Step steps[]{
        {"an edit",
         [&] { edits.loadProgram (0, makeNamedProgram ("EDITED")); },
         {"Program Name 1", "E"},
         "Library program 001: EDITED"},
        {"its undo",
         [] { application::ApplicationUndoManager::getInstance()->undo(); },
         {"Program Name 1", "I"},
         "Library program 001: INITPROG"},
        {"a receive",
         [&] { edits.receiveLibrary (received); },
         {"Program Name 1", "R"},
         "Library program 001: RECEIVED"},
        {"another selection",
         [] { CurrentProgramData::getInstance()->selectLibraryPrograms ({1}); },
         {"Program Name 1", "S"},
         "Library program 002: SECOND"},
        {"a preset program",
         [] { CurrentProgramData::getInstance()->selectPresetProgram (0, 4); },
         {"Program Name 1", "P"},
         "Preset program [ABC:005]: PRESET"},
        {"no program",
         [] {
             CurrentProgramData::getInstance()->selectLibraryPrograms ({0, 1});
         },
         {},
         "No current program"},
    };

    for (const auto& step : steps)
    {
        step.change();
        const auto expectedRow = step.firstRow.joinIntoString ("|");
        EXPECT_TRUE (test::runMessageLoopUntil (
            [&]
            {
                return firstRowTexts (list).joinIntoString ("|").trimCharactersAtEnd ("|") == expectedRow &&
                       list.getProgramDescription() == step.description;
            }))
            << step.what << ": shows " << firstRowTexts (list).joinIntoString ("|") << " under "
            << list.getProgramDescription();
    }

    EXPECT_EQ (list.getTable().getNumRows(), 0);
}

TEST_F (DebugWindowTest, TypedWordFiltersTheRowsAndCopyPutsThemOnTheClipboard)
{
    enterDebugMode();
    auto& list = openContent().getParameterList();
    const auto all = list.getShownEntries().size();

    typeInto (list.getFilterEditor(), "UNISON");
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return list.getShownEntries().size() < all; }));

    // Both timbres have their three unison parameters; nothing else says "unison".
    juce::StringArray shownNames;
    for (int row = 0; row < list.getTable().getNumRows(); ++row)
        shownNames.add (list.getCellText (row, DebugParameterListComponent::groupColumn) + " " +
                        list.getCellText (row, DebugParameterListComponent::nameColumn));
    EXPECT_EQ (shownNames.joinIntoString (", "), "2 Unison SW, 2 Unison Detune, 2 Unison Spread, "
                                                 "4 Unison SW, 4 Unison Detune, 4 Unison Spread");

    list.getCopyButton().triggerClick();
    juce::MemoryBlock copied;
    ASSERT_TRUE (
        test::runMessageLoopUntil ([&] { return CTRVClipboard::getInstance()->getData ("TEXT", copied); }));

    juce::StringArray lines;
    lines.addLines (copied.toString());
    lines.removeEmptyStrings();
    ASSERT_EQ (lines.size(), 7) << copied.toString();
    EXPECT_EQ (lines[0], "Group\tIndex\tSection\tName\tValue\tText\tState");
    EXPECT_EQ (lines[1], "2\t1\ttimbre A\tUnison SW\t0\tOff\tactive");
    EXPECT_EQ (lines[6], "4\t3\ttimbre B\tUnison Spread\t64\t 64\tinactive");

    // A group number brings the whole group, beside the rows whose words hold it.
    list.getFilterEditor().clear();
    typeInto (list.getFilterEditor(), "8");
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return list.getShownEntries().size() > 6; }));
    juce::StringArray groupEight, programName8;
    for (int row = 0; row < list.getTable().getNumRows(); ++row)
    {
        if (list.getCellText (row, DebugParameterListComponent::groupColumn) == "8")
            groupEight.add (list.getCellText (row, DebugParameterListComponent::indexColumn));
        if (list.getCellText (row, DebugParameterListComponent::nameColumn) == "Program Name 8")
            programName8.add ("shown");
    }
    EXPECT_EQ (groupEight.size(), 19) << groupEight.joinIntoString (",");
    EXPECT_EQ (programName8.size(), 1);
}

TEST_F (DebugWindowTest, TweetTabShowsTheLoggedTweetsOfTheCurrentPresetProgramAsXml)
{
    xTV200_data::PresetData preset;
    preset.getInformation().prefix = "ABC";
    preset.getProgram (7) = makeNamedProgram ("SHARED");
    DataCenter::getInstance()->getPresets().append (preset);

    auto& log = *xTV200_twitter::TweetStocker::getInstance();
    auto older = test::makeSharedTweet (1, "First <try> & more [ABC:008] #TolmVeskLibrarian");
    auto newer = test::makeSharedTweet (2, "Again [ABC:008] #TolmVeskLibrarian");
    ASSERT_TRUE (log.add (older));
    ASSERT_TRUE (log.add (test::makeSharedTweet (3, "Another program [ABC:009] #TolmVeskLibrarian")));
    ASSERT_TRUE (log.add (newer));
    log.sortAndTrim();
    log.rebuildRelations (*xTV200_twitter::PresetTweetRelationHolder::getInstance());

    enterDebugMode();
    auto& content = openContent();
    content.getTabs().setCurrentTabIndex (1);
    auto& tweets = content.getTweetList();
    EXPECT_EQ (tweets.getNumTweets(), 0) << "library program 1 is the initial program, of no preset";

    // A library program equal to the preset program counts as that program.
    DataCenter::getInstance()->getLibrary().getProgram (0) = makeNamedProgram ("SHARED");
    data::DataChangeBroadcaster::getInstance()->triggerAsyncUpdate();
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return tweets.getNumTweets() == 2; }))
        << tweets.getProgramText();
    EXPECT_TRUE (tweets.getProgramText().contains ("[ABC:008]")) << tweets.getProgramText();

    // The text is the tweets' XML, newest first, and reads back as the logged tweets.
    const auto document = juce::XmlDocument::parse ("<shown>" + tweets.getTweetText() + "</shown>");
    ASSERT_NE (document, nullptr) << tweets.getTweetText();
    ASSERT_EQ (document->getNumChildElements(), 2);
    twitter::Tweet first, second;
    ASSERT_TRUE (first.fromXml (*document->getChildElement (0)));
    ASSERT_TRUE (second.fromXml (*document->getChildElement (1)));
    EXPECT_EQ (first, newer);
    EXPECT_EQ (second, older);

    CurrentProgramData::getInstance()->selectLibraryPrograms ({1});
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return tweets.getNumTweets() == 0; }));
    EXPECT_TRUE (tweets.getTweetText().isEmpty());
}
TEST_F (DebugWindowTest, TweetTabShowsTheLastSearchsError)
{
    enterDebugMode();
    auto& content = openContent();
    content.getTabs().setCurrentTabIndex (1);
    auto& tweets = content.getTweetList();
    EXPECT_EQ (tweets.getSearchErrorText(), "Last search error: none");

    // A port nobody listens on: the search fails in the transport.
    const test::RefusingPort refusing;
    const auto port = refusing.getPort();

    twitter::TwitterServiceSettings settings;
    settings.apiBaseUrl = "http://127.0.0.1:" + juce::String (port);
    settings.consumerKey = "consumer-key";
    settings.consumerSecret = "consumer-secret";
    auto* client = twitter::TwitterClient::getInstance();
    client->getConnection().setSettings (settings);
    ASSERT_TRUE (client->setAccessToken ("token-key", "token-secret"));

    auto* searcher = xTV200_twitter::TweetSearcher::getInstance();
    ASSERT_TRUE (searcher->startSearch());
    ASSERT_TRUE (test::runMessageLoopUntil (
        [&] { return tweets.getSearchErrorText() != "Last search error: none"; }, 30000));

    EXPECT_TRUE (searcher->hasError());
    EXPECT_TRUE (searcher->getErrorMessage().isNotEmpty());
    EXPECT_EQ (tweets.getSearchErrorText(), "Last search error: " + juce::String (searcher->getErrorCode()) +
                                                ": " + searcher->getErrorMessage());
}
} // namespace

namespace
{
// Runs only for scripts/screenshot.sh, which photographs the window and ends
// the run: the tweet tab of a preset program with two logged tweets, in the
// language of the environment.
TEST_F (DebugWindowTest, ScreenshotShowsTheTweetTabUntilClosed)
{
    if (std::getenv ("TOLMVESK_DEBUG_WINDOW_SCREENSHOT") == nullptr)
        GTEST_SKIP() << "helper of the screenshot script only";

    xTV200_ui::DefaultLookAndFeel lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    xTV200_ui::NamedFonts::applySystemFont (lookAndFeel);

    xTV200_data::PresetData preset;
    preset.getInformation().prefix = "FAC";
    preset.getProgram (11) = makeNamedProgram ("Warm Pad");
    DataCenter::getInstance()->getPresets().append (preset);

    auto& log = *xTV200_twitter::TweetStocker::getInstance();
    log.add (test::makeSharedTweet (
        1, juce::String::fromUTF8 ("夜のパッド、ゆっくり開くフィルター [FAC:012] #TolmVeskLibrarian")));
    log.add (test::makeSharedTweet (
        2, "Slow filter sweep on this one https://t.co/abc [FAC:012] #TolmVeskLibrarian"));
    log.sortAndTrim();
    log.rebuildRelations (*xTV200_twitter::PresetTweetRelationHolder::getInstance());
    CurrentProgramData::getInstance()->selectPresetProgram (0, 11);

    enterDebugMode();
    auto& content = openContent();
    content.getTabs().setCurrentTabIndex (1);
    ASSERT_EQ (content.getTweetList().getNumTweets(), 2) << content.getTweetList().getProgramText();
    auto* manager = DebugWindowManager::getInstance();
    test::runMessageLoopUntil ([manager] { return manager->getWindow() == nullptr; }, 120000);

    manager->deleteWindow();
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
} // namespace
