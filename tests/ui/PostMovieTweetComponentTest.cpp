#include "app/StartupSingletons.h"
#include "base/DisplayLanguage.h"
#include "base/LocalizedText.h"
#include "data/DataCenter.h"
#include "file/PresetFileManager.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetSearchRecorder.h"
#include "sharing/TweetStocker.h"
#include "support/FreshSingletons.h"
#include "twitter/TwitterAccountVerifyTask.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterResultCode.h"
#include "twitter/TwitterResultText.h"
#include "twitter/TwitterTaskProcessor.h"
#include "twitter/emulator/EmulatedUserTable.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/DialogTestRun.h"
#include "ui/ModalDialogRunner.h"
#include "ui/NamedFonts.h"
#include "ui/PostMovieTweetComponent.h"
#include "ui/TweetDialog.h"
#include "ui/TwitterPageFixture.h"
#include "ui/state/ModalDialogState.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using xTV200_ui::PostMovieTweetComponent;

void nameProgram (xTV200_data::ProgramData& program, const juce::String& name)
{
    for (int i = 0; i < xTV200_data::ProgramData::nameLength; ++i)
        program.setByte (i, static_cast<juce::uint8> (i < name.length() ? name[i] : ' '));
}

struct Completion final : public juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { finished = true; }
    bool finished = false;
};

/** The installed preset "LEAD" (index 0), whose program 6 is "Big Lead" (a
    fixed length of 60 with the English strings), and an emulated service on
    which the client's account is authorized. */
class PostMovieTweetComponentTest : public test::FreshSingletons
{
protected:
    static constexpr int programIndex = 6;

    void SetUp() override
    {
        FreshSingletons::SetUp();
        xTV200_application::StartupSingletons::createInStartupOrder();
        xTV200_ui::NamedFonts::addNamedFonts();

        xTV200_data::PresetData preset;
        preset.getInformation().prefix = "LEAD";
        nameProgram (preset.getProgram (programIndex), "Big Lead");
        nameProgram (preset.getProgram (0), "  Pad  ");
        nameProgram (preset.getProgram (299), "Last");
        xTV200_data::DataCenter::getInstance()->getPresets().append (preset);

        std::string error;
        ASSERT_TRUE (emulator.start (error)) << error;
        settings.apiBaseUrl = emulator.getApiBaseUrl();
        settings.webBaseUrl = emulator.getWebBaseUrl();
        settings.consumerKey = emulator.getConsumerKey();
        settings.consumerSecret = emulator.getConsumerSecret();
        useSettings();
        authorize();
    }

    void TearDown() override
    {
        twitter::TwitterClient::getInstance()->clearAccessToken();
        FreshSingletons::TearDown();
        emulator.stop();
    }

    /** The PIN flow done on the service's side, the token stored as the
        authorization dialog stores it. */
    void authorize()
    {
        auto& tokens = emulator.getTokens();
        const auto requestToken = tokens.issueRequestToken ("oob");
        const auto pin = tokens.authorize (requestToken.key);
        const auto accessToken = tokens.exchange (requestToken.key, pin.value_or (std::string()),
                                                  twitter::EmulatedUserTable::getMusician().id);
        ASSERT_TRUE (accessToken.has_value());
        ASSERT_TRUE (twitter::TwitterClient::getInstance()->setAccessToken (accessToken->key, accessToken->secret));
    }

    /** Checks the account through a connection of its own, as the start-up's search would. */
    void checkAccount()
    {
        twitter::TwitterConnection connection (settings);
        twitter::TwitterAccountVerifyTask check (connection);
        Completion completion;
        check.addChangeListener (&completion);
        twitter::TwitterTaskProcessor::getInstance()->addTask (check);
        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return completion.finished; }, 30000));
        check.removeChangeListener (&completion);
        ASSERT_EQ (check.result, twitter::TwitterResultNoError) << check.errorMessage;
    }

    /** The client's connection, which the dialog posts through, speaks to the emulated service. */
    void useSettings() { twitter::TwitterClient::getInstance()->getConnection().setSettings (settings); }

    static std::unique_ptr<PostMovieTweetComponent> makeDialog (int index = programIndex)
    {
        return std::make_unique<PostMovieTweetComponent> (0, index);
    }

    /** Inserts text at the caret as typing or pasting does, through the input filter. */
    static void type (PostMovieTweetComponent& dialog, const juce::String& text)
    {
        dialog.getTweetEditor().insertTextAtCaret (text);
        test::deliverPendingMessages();
    }

    /** Clicks OK and waits until the post, if one starts, has been answered. */
    static void clickOkAndWait (PostMovieTweetComponent& dialog)
    {
        dialog.getOkButton().triggerClick();
        test::deliverPendingMessages();
        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return ! dialog.isPosting(); }, 30000));
    }

    static std::vector<twitter::Tweet> loggedTweets()
    {
        return xTV200_twitter::TweetSearchRecorder (*xTV200_twitter::TweetStocker::getInstance(),
                                                    *xTV200_twitter::NewPresetTweetHolder::getInstance(),
                                                    *xTV200_twitter::PresetTweetRelationHolder::getInstance())
            .getProgramTweets ("LEAD", programIndex);
    }

    static juce::String repeated (const juce::String& text, int times) { return juce::String::repeatedString (text, times); }

    twitter::TwitterEmulator emulator{twitter::TwitterEmulatorOptions()};
    twitter::TwitterServiceSettings settings;
};

TEST_F (PostMovieTweetComponentTest, ShowsTheFixedPartsOfTheProgramsTweet)
{
    struct Case
    {
        int program;
        juce::String prefix, suffix;
        int fixedLength;
    };

    const Case cases[] = {
        {programIndex, "[TolmVESK's \"Big Lead\" sound] ", " [LEAD:007] #TolmVeskLibrarian", 60},
        {0, "[TolmVESK's \"Pad\" sound] ", " [LEAD:001] #TolmVeskLibrarian", 55},
        {299, "[TolmVESK's \"Last\" sound] ", " [LEAD:300] #TolmVeskLibrarian", 56},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.program);
        const auto dialog = makeDialog (c.program);
        EXPECT_EQ (dialog->getPrefixEditor().getText(), c.prefix);
        EXPECT_EQ (dialog->getSuffixEditor().getText(), c.suffix);
        EXPECT_EQ (dialog->getFixedLength(), c.fixedLength);
        EXPECT_EQ (dialog->getCounter().getText(), juce::String (140 - c.fixedLength));
        EXPECT_TRUE (dialog->getPrefixEditor().isReadOnly());
        EXPECT_TRUE (dialog->getSuffixEditor().isReadOnly());
        EXPECT_FALSE (dialog->getTweetEditor().isReadOnly());
    }
}

TEST_F (PostMovieTweetComponentTest, TheCounterCountsEveryCharacterOfTheText)
{
    const juce::String url = "https://example.com/a/rather/long/path/to/a/sound/demo";

    struct Case
    {
        const char* what;
        juce::String text;
        juce::String counter;
    };

    const Case cases[] = {
        {"nothing typed", {}, "80"},
        {"a few words", "Sounds great!", "67"},
        {"85 characters", repeated ("x", 85), "-5"},
        {"a link at its full length, not as a short link", url, juce::String (80 - url.length())},
        {"Japanese characters count one each", juce::String::fromUTF8 ("いい音"), "77"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto dialog = makeDialog();
        type (*dialog, c.text);
        EXPECT_EQ (dialog->getCounter().getText(), c.counter);
    }
}

TEST_F (PostMovieTweetComponentTest, RefusesAnInsertionThatWouldPassAThousandCharacters)
{
    const auto dialog = makeDialog();
    auto& editor = dialog->getTweetEditor();

    type (*dialog, repeated ("a", 1001));
    EXPECT_EQ (editor.getTotalNumChars(), 0) << "nothing of a paste that is too long";

    type (*dialog, repeated ("a", 990));
    type (*dialog, repeated ("b", 11));
    EXPECT_EQ (editor.getTotalNumChars(), 990);

    type (*dialog, repeated ("b", 10));
    EXPECT_EQ (editor.getTotalNumChars(), 1000) << "up to the limit is fine";
    EXPECT_EQ (dialog->getCounter().getText(), "-920");
}

TEST_F (PostMovieTweetComponentTest, RefusesToSendNothingOrATweetOf800Characters)
{
    const auto description = juce::String ("Let's tweet about this program sounds!");

    struct Case
    {
        int bodyLength;
        bool refused;
    };

    for (const auto& c : {Case{0, false}, Case{740, true}, Case{900, true}})
    {
        SCOPED_TRACE (c.bodyLength);
        const auto dialog = makeDialog();
        type (*dialog, repeated ("z", c.bodyLength));
        dialog->getOkButton().triggerClick();
        test::deliverPendingMessages();

        EXPECT_FALSE (dialog->isPosting()) << "nothing is sent";
        EXPECT_EQ (dialog->getDescription().getText(),
                   c.refused ? "Tweet message is too long. Please shorten the message." : description);
        EXPECT_TRUE (dialog->getOkButton().isEnabled());
        EXPECT_EQ (dialog->getTweetEditor().getTotalNumChars(), c.bodyLength) << "the text stays";
    }

    EXPECT_TRUE (loggedTweets().empty());
}

TEST_F (PostMovieTweetComponentTest, APostIsListedUnderItsProgramWithoutASearch)
{
    struct Case
    {
        twitter::TwitterDialect dialect;
        juce::String body;
    };

    // The Twitter page shows the program's tweets.
    xTV200_ui::RightPanePageModel::getInstance()->setPage (xTV200_ui::RightPanePageModel::webPage);
    xTV200_data::CurrentProgramData::getInstance()->selectPresetProgram (0, programIndex);
    test::deliverPendingMessages();
    xTV200_ui::TwitterContentsComponent page (std::make_unique<test::RecordingTweetActions>());
    page.setSize (600, 900);
    page.setVisible (true);

    const auto isListed = [&page] (const juce::String& text) {
        for (const auto& tweet : page.getListedTweets())
            if (tweet.getText() == text)
                return true;
        return false;
    };

    // 85 characters: the counter shows -5, and OK still sends.
    const Case cases[] = {{twitter::TwitterDialect::v2, "Sounds great! " + repeated ("x", 71)},
                          {twitter::TwitterDialect::v1_1, "Older service " + repeated ("y", 71)}};

    for (const auto& c : cases)
    {
        SCOPED_TRACE (twitter::TwitterServiceSettings::getDialectName (c.dialect));
        settings.dialect = c.dialect;
        useSettings();
        const auto dialog = makeDialog();
        juce::Component::SafePointer<juce::Component> shown (dialog.get());

        // The window stays open until the post is answered; a post that never is fails the test.
        juce::Timer::callAfterDelay (30000, [shown] {
            if (shown != nullptr)
                ui::ModalDialogRunner::finish (*shown, test::dialogLeftOpen);
        });
        juce::MessageManager::callAsync ([&] {
            type (*dialog, c.body);
            EXPECT_EQ (dialog->getCounter().getText(), "-5");
            dialog->getOkButton().triggerClick();
            test::deliverPendingMessages();
            EXPECT_FALSE (dialog->getOkButton().isEnabled()) << "no second post while one is under way";
            EXPECT_FALSE (dialog->getCancelButton().isEnabled());
        });

        EXPECT_EQ (ui::ModalDialogRunner::run ("Tweet", *dialog), 1) << dialog->getDescription().getText();
        const auto composed = "[TolmVESK's \"Big Lead\" sound] " + c.body + " [LEAD:007] #TolmVeskLibrarian";
        const auto tweets = loggedTweets();
        ASSERT_FALSE (tweets.empty());
        EXPECT_EQ (tweets.front().getText(), composed) << "the newest first";
        EXPECT_TRUE (test::runMessageLoopUntil ([&] { return isListed (composed); }, 10000))
            << "the page lists it without a search";
        EXPECT_EQ (xTV200_twitter::NewPresetTweetHolder::getInstance()->getCount ("LEAD", programIndex), 0)
            << "the user's own tweet is not news to them";
    }

    EXPECT_EQ (loggedTweets().size(), 2u);
}

TEST_F (PostMovieTweetComponentTest, AFailedPostKeepsTheTextAndSaysWhy)
{
    struct Case
    {
        const char* what;
        twitter::TwitterEmulatorFaults faults;
        bool accountChecked;
        int result;
    };

    twitter::TwitterEmulatorFaults refused;
    refused.failureStatus = 403;
    twitter::TwitterEmulatorFaults dropped;
    dropped.dropConnection = true;

    // In this order: the account is checked once per run, by the first post or a check of its own.
    for (const auto& c : {Case{"account check refused", refused, false, twitter::TwitterResultErrorFailedToVerifyAccount},
                          Case{"post refused", refused, true, twitter::TwitterResultErrorFailedToPostTweet},
                          Case{"connection dropped", dropped, true, twitter::TwitterResultNetworkError}})
    {
        SCOPED_TRACE (c.what);

        if (c.accountChecked)
        {
            emulator.setFaults ({});
            checkAccount();
        }

        emulator.setFaults (c.faults);
        const auto dialog = makeDialog();
        type (*dialog, "Sounds great!");
        clickOkAndWait (*dialog);

        const auto shown = dialog->getDescription().getText();
        EXPECT_TRUE (shown.startsWith (twitter::getResultText (c.result) + "\n(")) << shown;
        EXPECT_GT (shown.fromFirstOccurrenceOf (") ", false, false).length(), 0) << "the service's or transport's message";
        EXPECT_EQ (dialog->getTweetEditor().getText(), "Sounds great!");
        EXPECT_TRUE (dialog->getOkButton().isEnabled());
        EXPECT_TRUE (dialog->getCancelButton().isEnabled());
    }

    EXPECT_TRUE (loggedTweets().empty());
}

TEST_F (PostMovieTweetComponentTest, TheTextFieldTakesTheKeysWhenTheDialogOpens)
{
    const auto dialog = makeDialog();
    bool focused = false;
    test::runDialogAndThen (*dialog, [&] (juce::Component&) {
        focused = test::runMessageLoopUntil ([&] { return dialog->getTweetEditor().hasKeyboardFocus (false); }, 10000);
    });

    EXPECT_TRUE (focused) << "the user types at once";
}

TEST_F (PostMovieTweetComponentTest, CancelEndsWithNothingSent)
{
    const auto dialog = makeDialog();
    const auto result = test::runDialogAndThen (*dialog, [&] (juce::Component&) {
        type (*dialog, "Never mind");
        dialog->getCancelButton().triggerClick();
    });

    EXPECT_EQ (result, 0);
    EXPECT_TRUE (loggedTweets().empty());
}

TEST_F (PostMovieTweetComponentTest, OpensOnlyForAPresetProgramWhenNoOtherDialogIsOpen)
{
    std::vector<juce::String> titles;
    bool modalWhileShown = false;
    const ui::ModalDialogRunner::ScopedResponder responder ([&] (const juce::String& title, juce::Component& content) {
        titles.push_back (title);
        modalWhileShown = ui::ModalDialogState::getInstance()->isModal();
        EXPECT_NE (dynamic_cast<PostMovieTweetComponent*> (&content), nullptr);
        return 0;
    });

    xTV200_data::ProgramData ownSound;
    nameProgram (ownSound, "Mine");
    const auto& presetProgram = xTV200_data::DataCenter::getInstance()->getPresets().getPreset (0).getProgram (programIndex);

    EXPECT_EQ (xTV200_ui::TweetDialog::openTweetDialog (ownSound), 0);
    EXPECT_TRUE (titles.empty()) << "a program of no preset";

    ui::ModalDialogState::getInstance()->setModal (true);
    xTV200_ui::TweetDialog::openTweetDialog (presetProgram);
    EXPECT_TRUE (titles.empty()) << "another dialog is open";
    ui::ModalDialogState::getInstance()->setModal (false);

    xTV200_ui::TweetDialog::openTweetDialog (presetProgram);
    EXPECT_EQ (titles, std::vector<juce::String> {"Tweet"});
    EXPECT_TRUE (modalWhileShown);
    EXPECT_FALSE (ui::ModalDialogState::getInstance()->isModal());
}

// Runs only for scripts/screenshot.sh, which photographs the dialog and closes
// it: a factory program with a few words typed, in the language of the environment.
TEST (TweetDialogScreenshot, ShowsTheTweetDialogUntilItIsClosed)
{
    if (std::getenv ("TOLMVESK_TWEET_SCREENSHOT") == nullptr)
        GTEST_SKIP() << "helper of the screenshot script only";

    xTV200_application::StartupSingletons::createInStartupOrder();
    xTV200_file::PresetFileManager::getInstance()->initialiseWithFactoryPreset();
    xTV200_ui::DefaultLookAndFeel lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    xTV200_ui::NamedFonts::applySystemFont (lookAndFeel);

    const bool japanese = application::getSystemDisplayLanguage() == application::DisplayLanguage::japanese;
    PostMovieTweetComponent dialog (0, 4);
    dialog.getTweetEditor().insertTextAtCaret (
        japanese ? juce::String::fromUTF8 ("ライブで使ったパッド。フィルターをゆっくり開くと最高です！")
                 : juce::String ("The pad from last night's set. Open the filter slowly!"));
    ui::ModalDialogRunner::run (getLocalizedText ("MovieTweetDialogTitle"), dialog);
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
} // namespace
