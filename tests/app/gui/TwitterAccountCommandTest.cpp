#include "app/gui/ApplicationMenuCommands.h"
#include "app/gui/DialogCommandPerformer.h"
#include "app/LibrarianTwitterAccount.h"
#include "app/OwnerOnlyFileWriter.h"
#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "app/TwitterServicePreferences.h"
#include "app/TwitterStartup.h"
#include "base/LocalizedText.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/NewPresetTweetHolderObserver.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetSearcher.h"
#include "sharing/TweetStocker.h"
#include "support/FreshSingletons.h"
#include "support/MessageLoop.h"
#include "twitter/emulator/EmulatedUserTable.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterEmulatorTestClient.h"
#include "ui/ModalDialogRunner.h"
#include "ui/TwitterAuthorizeComponent.h"

#include <gtest/gtest.h>

namespace
{
using Commands = xTV200_menu::ApplicationMenuCommands;
using xTV200_preferences::PreferencesData;
using xTV200_twitter::NewPresetTweetHolder;
using xTV200_twitter::PresetTweetRelationHolder;
using xTV200_twitter::TweetStocker;
namespace keys = xTV200_preferences::PreferenceKeys;

constexpr const char* prefix = "F1";
constexpr int program = 12;

class CountsObserver final : public xTV200_twitter::NewPresetTweetHolderObserver
{
public:
    void newPresetTweetsChanged() override { ++calls; }
    int calls = 0;
};

/** An account as the librarian holds one after authorizing: a token, the
    account in the preferences, a logged tweet about a program, its new-tweet
    count and its relation. */
class TwitterAccountCommandTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        test::FreshSingletons::SetUp();
        // Each test starts without the files an earlier one saved.
        PreferencesData::getPreferencesFolder().deleteRecursively();
        PreferencesData::getPreferencesFolder().createDirectory();
        auto* client = twitter::TwitterClient::getInstance();
        client->initialize (PreferencesData::getPreferencesFolder(), writer);
        ASSERT_TRUE (client->setAccessToken ("token-key", "token-secret"));
        preferences().setString (keys::TwitterUserName, "musician");
        preferences().setString (keys::TwitterUserID, "4242");
        preferences().setBool (keys::TwitterEnable, true);

        twitter::Tweet tweet;
        tweet.setId ("1000000000000000001");
        tweet.setText ("#TolmVeskLibrarian a program");
        ASSERT_TRUE (TweetStocker::getInstance()->add (tweet));
        ASSERT_TRUE (TweetStocker::getInstance()->save());
        NewPresetTweetHolder::getInstance()->increment (prefix, program);
        NewPresetTweetHolder::getInstance()->addObserver (&countsObserver);
        PresetTweetRelationHolder::getInstance()->add (program, prefix, 0);
        commands.setTwitterAccountState (&account);
        test::deliverPendingMessages();
        countsObserver.calls = 0;
    }

    void TearDown() override
    {
        commands.setTwitterAccountState (nullptr);
        NewPresetTweetHolder::getInstance()->removeObserver (&countsObserver);
        test::FreshSingletons::TearDown();
    }

    static PreferencesData& preferences() { return *PreferencesData::getInstance(); }

    juce::String commandName()
    {
        juce::ApplicationCommandInfo info (Commands::optionTwitterAccount);
        commands.getCommandInfo (Commands::optionTwitterAccount, info);
        return info.shortName;
    }

    /** Performs command 21, answering its dialog with answer; returns the dialog's title. */
    juce::String performAnswering (int answer, bool* showedAuthorizeDialog = nullptr)
    {
        juce::String shownTitle;
        ui::ModalDialogRunner::ScopedResponder responder ([&] (const juce::String& title, juce::Component& content) {
            shownTitle = title;
            if (showedAuthorizeDialog != nullptr)
                *showedAuthorizeDialog = dynamic_cast<ui::TwitterAuthorizeComponent*> (&content) != nullptr;
            return answer;
        });
        commands.perform (juce::ApplicationCommandTarget::InvocationInfo (Commands::optionTwitterAccount));
        return shownTitle;
    }

    application::OwnerOnlyFileWriter writer;
    xTV200_application::LibrarianTwitterAccount account;
    Commands commands;
    CountsObserver countsObserver;
};

TEST_F (TwitterAccountCommandTest, DisconnectForgetsTokenAccountLogCountsAndRelationOnlyWhenConfirmed)
{
    const auto connectedName = getLocalizedText ("MenuOptionDisableTwitterAccountPrefix") + " @musician "
                               + getLocalizedText ("MenuOptionDisableTwitterAccountSuffix");
    ASSERT_EQ (commandName(), connectedName);

    struct Case
    {
        int answer;
        bool forgotten;
    };

    for (const auto& c : { Case { 0, false }, Case { 1, true } })
    {
        SCOPED_TRACE (c.answer);
        EXPECT_EQ (performAnswering (c.answer), getLocalizedText ("DeleteTwitterAccountConfirmDialogTitle"));
        test::deliverPendingMessages();

        EXPECT_EQ (twitter::TwitterClient::getInstance()->hasAccessToken(), ! c.forgotten);
        EXPECT_EQ (preferences().getString (keys::TwitterUserName).isEmpty(), c.forgotten);
        EXPECT_EQ (preferences().getString (keys::TwitterUserID).isEmpty(), c.forgotten);
        EXPECT_EQ (preferences().getBool (keys::TwitterEnable, false), ! c.forgotten);
        EXPECT_EQ (TweetStocker::getInstance()->getCount(), c.forgotten ? 0 : 1);
        EXPECT_EQ (NewPresetTweetHolder::getInstance()->getCount (prefix, program), c.forgotten ? 0 : 1);
        EXPECT_EQ (PresetTweetRelationHolder::getInstance()->getTweetPositions (prefix, program).size(),
                   c.forgotten ? 0 : 1);
        EXPECT_EQ (countsObserver.calls, c.forgotten ? 1 : 0);
        EXPECT_EQ (commandName(), c.forgotten ? getLocalizedText ("MenuOptionEnableTwitterAccount") : connectedName);
    }

    // What was forgotten stays forgotten in the files.
    const auto folder = PreferencesData::getPreferencesFolder();
    EXPECT_EQ (TweetStocker (TweetStocker::getLogFile (folder)).getCount(), 0);
    EXPECT_EQ (NewPresetTweetHolder (NewPresetTweetHolder::getListFile (folder)).getCount (prefix, program), 0);
    EXPECT_TRUE (PreferencesData (preferences().getFile()).getString (keys::TwitterUserName).isEmpty());
}

TEST_F (TwitterAccountCommandTest, WithoutATokenTheCommandOffersTheAuthorizationDialog)
{
    twitter::TwitterClient::getInstance()->clearAccessToken();
    preferences().setString (keys::TwitterUserName, {});
    EXPECT_EQ (commandName(), getLocalizedText ("MenuOptionEnableTwitterAccount"));

    bool showedAuthorizeDialog = false;
    EXPECT_EQ (performAnswering (0, &showedAuthorizeDialog), getLocalizedText ("TwitterAuthorizeDialogTitle"));
    EXPECT_TRUE (showedAuthorizeDialog);
    EXPECT_FALSE (twitter::TwitterClient::getInstance()->hasAccessToken());
    EXPECT_EQ (TweetStocker::getInstance()->getCount(), 1) << "opening the dialog forgets nothing";
}

/** The librarian's Twitter layer as start-up makes it, pointed at the
    emulated service, with no account connected yet. */
class TwitterAuthorizeCommandTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        test::FreshSingletons::SetUp();
        PreferencesData::getPreferencesFolder().deleteRecursively();
        PreferencesData::getPreferencesFolder().createDirectory();
        std::string error;
        ASSERT_TRUE (emulator.start (error)) << error;

        twitter::TwitterServiceSettings settings;
        settings.apiBaseUrl = emulator.getApiBaseUrl();
        settings.webBaseUrl = emulator.getWebBaseUrl();
        settings.consumerKey = emulator.getConsumerKey();
        settings.consumerSecret = emulator.getConsumerSecret();
        ASSERT_TRUE (xTV200_preferences::TwitterServicePreferences::store (
            *PreferencesData::getInstance(), PreferencesData::getPreferencesFolder(), settings, writer));
        xTV200_application::TwitterStartup::createSingletons();
        commands.setTwitterAccountState (&account);
    }

    void TearDown() override
    {
        commands.setTwitterAccountState (nullptr);
        test::FreshSingletons::TearDown();
        emulator.stop();
    }

    application::OwnerOnlyFileWriter writer;
    twitter::TwitterEmulator emulator { twitter::TwitterEmulatorOptions() };
    xTV200_application::LibrarianTwitterAccount account;
    Commands commands;
};

TEST_F (TwitterAuthorizeCommandTest, AuthorizingFromTheMenuKeepsTheAccountAndSearches)
{
    // The dialog is answered as the musician would: the PIN from the authorize page, then OK.
    ui::ModalDialogRunner::ScopedResponder responder ([] (const juce::String&, juce::Component& content) {
        auto* authorize = dynamic_cast<ui::TwitterAuthorizeComponent*> (&content);
        if (authorize == nullptr
            || ! test::runMessageLoopUntil ([authorize] { return authorize->getAuthorizeUrl().isNotEmpty(); }, 30000))
            return 0;

        for (auto* child : content.getChildren())
            if (auto* field = dynamic_cast<juce::TextEditor*> (child); field != nullptr && field->getX() == 192)
                field->setText (test::readPinFromAuthorizePage (authorize->getAuthorizeUrl()));

        for (auto* child : content.getChildren())
            if (auto* ok = dynamic_cast<juce::TextButton*> (child); ok != nullptr && ok->getX() == 296)
                ok->triggerClick();

        const auto connected = [] {
            return PreferencesData::getInstance()->getBool (keys::TwitterEnable, false);
        };
        return test::runMessageLoopUntil ([&] { return connected() || authorize->isFinished(); }, 30000)
                       && connected()
                   ? 1
                   : 0;
    });
    commands.perform (juce::ApplicationCommandTarget::InvocationInfo (Commands::optionTwitterAccount));

    const auto& musician = twitter::EmulatedUserTable::getMusician();
    ASSERT_TRUE (twitter::TwitterClient::getInstance()->hasAccessToken());
    EXPECT_EQ (PreferencesData::getInstance()->getString (keys::TwitterUserName), juce::String (musician.screenName));
    EXPECT_EQ (PreferencesData::getInstance()->getString (keys::TwitterUserID), juce::String (musician.id));

    auto* searcher = xTV200_twitter::TweetSearcher::getInstance();
    EXPECT_NE (searcher->getState(), xTV200_twitter::TweetSearcher::idle) << "the search starts with the account";
    ASSERT_TRUE (test::runMessageLoopUntil ([searcher] { return ! searcher->isSearching(); }, 60000));
    EXPECT_EQ (searcher->getState(), xTV200_twitter::TweetSearcher::finished) << searcher->getErrorMessage();
    EXPECT_GT (TweetStocker::getInstance()->getCount(), 0);

    juce::ApplicationCommandInfo info (Commands::optionTwitterAccount);
    commands.getCommandInfo (Commands::optionTwitterAccount, info);
    EXPECT_TRUE (info.shortName.contains ("@" + juce::String (musician.screenName))) << info.shortName;
}

TEST_F (TwitterAuthorizeCommandTest, ServiceSettingsChangedInThePreferencesReachTheClientsConnection)
{
    PreferencesData::getInstance()->setBool (keys::MidiPortAutoScan, false);
    ui::ModalDialogRunner::ScopedResponder responder ([] (const juce::String&, juce::Component& content) {
        std::function<juce::Component*(juce::Component&, const juce::String&)> find;
        find = [&find] (juce::Component& parent, const juce::String& id) -> juce::Component* {
            for (auto* child : parent.getChildren())
                if (child->getComponentID() == id)
                    return child;
                else if (auto* found = find (*child, id))
                    return found;
            return nullptr;
        };

        auto* key = dynamic_cast<juce::TextEditor*> (find (content, "twitterConsumerKey"));
        if (key == nullptr)
            return 0;

        key->setText ("key-entered-in-the-preferences");

        for (auto* child : content.getChildren())
            if (auto* ok = dynamic_cast<juce::TextButton*> (child); ok != nullptr && ok->getButtonText() == "OK")
                ok->triggerClick();

        test::deliverPendingMessages();
        return 1;
    });
    xTV200_menu::DialogCommandPerformer::showPreferences();

    EXPECT_EQ (twitter::TwitterClient::getInstance()->getConnection().getSettings().consumerKey,
               "key-entered-in-the-preferences");
}
} // namespace
