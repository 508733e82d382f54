#include "app/gui/ApplicationMenuCommands.h"
#include "app/LibrarianTwitterAccount.h"
#include "app/OwnerOnlyFileWriter.h"
#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "base/LocalizedText.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/NewPresetTweetHolderObserver.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetStocker.h"
#include "support/FreshSingletons.h"
#include "twitter/TwitterClient.h"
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
} // namespace
