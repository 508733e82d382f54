#include "TwitterPageFixture.h"
#include "app/OwnerOnlyFileWriter.h"
#include "app/TwitterServicePreferences.h"
#include "app/VirtualTwitterSession.h"
#include "sharing/TweetAnalyzer.h"
#include "sharing/TweetSearcher.h"
#include "sharing/TweetSearchRecorder.h"
#include "support/TemporaryFolder.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterConnection.h"
#include "twitter/TwitterDeleteTweetTask.h"
#include "twitter/TwitterRetweetTask.h"
#include "twitter/TwitterSearchTask.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "sharing/TwitterBrowserUrlModel.h"
#include "ui/AlertDialogComponent.h"
#include "base/LocalizedText.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/NamedFonts.h"
#include "ui/ModalDialogRunner.h"
#include "ui/state/ModalDialogState.h"
#include "ui/TweetActionPerformer.h"
#include "ui/TweetItemComponent.h"
#include "ui/TwitterProcessComponent.h"

namespace
{
/** The page against the emulated service, in this process over a real
    socket, with its musician authorized and the log filled by a real search
    of the librarian's hashtag. */
class TwitterPageServiceTest : public test::TwitterPageFixture
{
protected:
    void SetUp() override
    {
        TwitterPageFixture::SetUp();
        session = std::make_unique<application::VirtualTwitterSession> (preferencesFolder.get());
        std::string error;
        ASSERT_TRUE (session->start (twitter::TwitterDialect::v2, error)) << error;
        twitter::TwitterClient::getInstance()->initialize (session->getDataFolder(), writer);
        ASSERT_TRUE (twitter::TwitterClient::getInstance()->hasAccessToken());
        twitter::TwitterClient::getInstance()->getConnection().setSettings (session->getSettings());
        xTV200_preferences::PreferencesData::getInstance()->setString (
            xTV200_preferences::PreferenceKeys::TwitterUserID, session->getUserId());

        searchIntoLog();
    }

    void TearDown() override
    {
        contents.reset();
        session.reset();
        TwitterPageFixture::TearDown();
    }

    void searchIntoLog()
    {
        twitter::TwitterConnection connection (session->getSettings());
        twitter::TwitterSearchTask search (connection);
        search.searchWord = "#TolmVeskLibrarian";
        search.count = 100;
        search.runJob();
        ASSERT_EQ (search.result, 0) << search.errorMessage;

        xTV200_twitter::TweetSearchRecorder recorder (log(), counts(),
                                                     *xTV200_twitter::PresetTweetRelationHolder::getInstance());
        ASSERT_GT (recorder.recordPage (search.tweets), 0);
    }

    /** Selects the program of the newest logged tweet whose author is, or is
        not, the musician, and returns that tweet. */
    twitter::Tweet selectProgramOfTweet (bool byMusician)
    {
        for (int i = log().getCount(); --i >= 0;)
        {
            const auto tweet = log().getTweet (i);
            const xTV200_twitter::TweetAnalyzer analyzer (tweet);

            if (analyzer.isRecognised() && (tweet.getFromUser().getUserId() == session->getUserId()) == byMusician)
            {
                select (analyzer.getProgramIndex());
                return tweet;
            }
        }

        ADD_FAILURE() << "no such tweet";
        return {};
    }

    xTV200_ui::TwitterContentsComponent& makeServiceContents()
    {
        contents = std::make_unique<xTV200_ui::TwitterContentsComponent> (
            std::make_unique<xTV200_ui::TweetActionPerformer>());
        contents->setSize (600, 900);
        contents->setVisible (true);
        // Each page made searches; what it finds is what the log holds already.
        EXPECT_FALSE (contents->getRefreshButton().isEnabled());
        EXPECT_TRUE (test::runMessageLoopUntil (
            [] { return ! xTV200_twitter::TweetSearcher::getInstance()->isSearching(); }, 30000));
        EXPECT_TRUE (contents->getRefreshButton().isEnabled());
        test::deliverPendingMessages();
        return *contents;
    }

    /** The row of the tweet, which must be listed. */
    xTV200_ui::TweetItemComponent& rowOf (const twitter::Tweet& tweet)
    {
        const auto listed = contents->getListedTweets();

        for (int i = 0; i < listed.size(); ++i)
            if (listed[i].getId() == tweet.getId())
                if (auto* row = contents->getRowComponent (i))
                    return *row;

        throw std::runtime_error ("tweet not listed: " + tweet.getId().toStdString());
    }

    /** Clicks the row's button 5 (Retweet) or 6 (Delete), answering the
        question with confirm and watching the progress dialog: it is left
        to close itself on a success, and closed with its button on a
        failure. */
    void clickAndAnswer (xTV200_ui::TweetItemComponent& row, int buttonIndex, bool confirm)
    {
        ui::ModalDialogRunner::ScopedResponder responder ([this, confirm] (const juce::String& title,
                                                                          juce::Component& content) {
            titles.push_back (title);

            if (dynamic_cast<ui::AlertDialogComponent*> (&content) != nullptr)
                return confirm ? 1 : 0;

            auto* process = dynamic_cast<xTV200_ui::TwitterProcessComponent*> (&content);

            if (process == nullptr)
                return -1;

            firstProgressText = process->getProgressText();
            modalWhileRunning = ui::ModalDialogState::Guard().isBusy();
            EXPECT_TRUE (test::runMessageLoopUntil ([process] { return process->hasFinished(); }, 30000));
            taskResult = process->getTask().result;
            errorText = process->getErrorText();

            if (process->getExitResult() < 0)
            {
                EXPECT_TRUE (process->getCloseButton().isEnabled());
                process->getCloseButton().triggerClick();
                test::runMessageLoopUntil ([process] { return process->getExitResult() >= 0; });
            }

            return process->getExitResult();
        });

        auto* button = dynamic_cast<juce::Button*> (row.getChildComponent (buttonIndex));
        ASSERT_NE (button, nullptr);
        ASSERT_TRUE (button->isVisible());
        button->triggerClick();
        test::deliverPendingMessages();
    }

    test::TemporaryFolder preferencesFolder;
    application::OwnerOnlyFileWriter writer;
    std::unique_ptr<application::VirtualTwitterSession> session;
    std::vector<juce::String> titles;
    juce::String firstProgressText, errorText;
    bool modalWhileRunning = false;
    int taskResult = -1;
};

TEST_F (TwitterPageServiceTest, RetweetAsksThenRunsInTheProgressDialogAndLeavesTheLog)
{
    const auto tweet = selectProgramOfTweet (false);
    makeServiceContents();
    const auto logged = log().getCount();

    clickAndAnswer (rowOf (tweet), 5, true);

    EXPECT_EQ (titles, (std::vector<juce::String>{"Retweet", "Retweet"}));
    EXPECT_EQ (firstProgressText, juce::String (juce::CharPointer_UTF8 ("Accessing Twitter server\xe2\x80\xa6")));
    EXPECT_TRUE (modalWhileRunning) << "no other dialog may open meanwhile";
    EXPECT_EQ (taskResult, 0) << errorText;
    EXPECT_EQ (log().getCount(), logged);
}

TEST_F (TwitterPageServiceTest, AFailedSearchShowsWhyAndUpdateTweetsTriesAgain)
{
    selectProgramOfTweet (false);
    makeServiceContents();
    EXPECT_EQ (contents->getStatusText(), "");

    twitter::TwitterEmulatorFaults faults;
    faults.failureStatus = 503;
    session->getEmulator().setFaults (faults);
    contents->getRefreshButton().triggerClick();
    test::deliverPendingMessages();
    ASSERT_TRUE (test::runMessageLoopUntil (
        [] { return ! xTV200_twitter::TweetSearcher::getInstance()->isSearching(); }, 30000));
    test::deliverPendingMessages();

    EXPECT_TRUE (contents->getStatusText().startsWith ("Failed to update tweets (")) << contents->getStatusText();
    EXPECT_FALSE (contents->getListedTweets().isEmpty()) << "the list keeps what the log holds";

    session->getEmulator().setFaults ({});
    contents->getRefreshButton().triggerClick();
    test::deliverPendingMessages();
    ASSERT_TRUE (test::runMessageLoopUntil (
        [] { return ! xTV200_twitter::TweetSearcher::getInstance()->isSearching(); }, 30000));
    test::deliverPendingMessages();
    EXPECT_EQ (contents->getStatusText(), "");
}

TEST_F (TwitterPageServiceTest, DeclinedQuestionsRunNothing)
{
    const auto tweet = selectProgramOfTweet (true);
    makeServiceContents();

    clickAndAnswer (rowOf (tweet), 6, false);

    EXPECT_EQ (titles, (std::vector<juce::String>{"Delete Tweet"}));
    EXPECT_TRUE (log().contains (tweet.getId()));
}

TEST_F (TwitterPageServiceTest, DeleteRemovesTheTweetFromServiceAndList)
{
    const auto tweet = selectProgramOfTweet (true);
    makeServiceContents();

    clickAndAnswer (rowOf (tweet), 6, true);

    EXPECT_EQ (titles, (std::vector<juce::String>{"Delete Tweet", "Delete Tweet"}));
    EXPECT_EQ (taskResult, 0) << errorText;
    EXPECT_FALSE (log().contains (tweet.getId()));
    for (const auto& listed : contents->getListedTweets())
        EXPECT_NE (listed.getId(), tweet.getId());
}

// A tweet the service will not delete (gone already, or refused) would
// otherwise stay listed for ever: it leaves the log all the same, after the
// dialog has shown why the service refused.
TEST_F (TwitterPageServiceTest, DeleteRemovesTheTweetEvenWhenTheServiceRefuses)
{
    const auto tweet = selectProgramOfTweet (true);
    makeServiceContents();
    twitter::TwitterEmulatorFaults faults;
    faults.failureStatus = 403;
    session->getEmulator().setFaults (faults);

    clickAndAnswer (rowOf (tweet), 6, true);

    EXPECT_NE (taskResult, 0);
    EXPECT_TRUE (errorText.isNotEmpty());
    EXPECT_FALSE (log().contains (tweet.getId()));
    for (const auto& listed : contents->getListedTweets())
        EXPECT_NE (listed.getId(), tweet.getId());
}

// A transport's message is wider than the dialog: it wraps from its first
// word instead of showing only its scrolled-to end.
TEST_F (TwitterPageServiceTest, AFailuresWholeMessageShowsInTheProgressDialog)
{
    // In the librarian's own face, whose message is the wider one.
    xTV200_ui::DefaultLookAndFeel lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    xTV200_ui::NamedFonts::applySystemFont (lookAndFeel);
    const std::shared_ptr<void> restore (nullptr, [] (void*) { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); });

    const auto tweet = selectProgramOfTweet (false);
    twitter::TwitterEmulatorFaults faults;
    faults.replyDelayMs = 6000;
    session->getEmulator().setFaults (faults);

    auto task = std::make_unique<twitter::TwitterRetweetTask> (twitter::TwitterClient::getInstance()->getConnection());
    task->tweetId = tweet.getId();
    xTV200_ui::TwitterProcessComponent process (std::move (task));
    ASSERT_TRUE (test::runMessageLoopUntil ([&process] { return process.hasFinished(); }, 30000));

    const auto& message = process.getProgressEditor();
    ASSERT_NE (process.getTask().result, 0);
    ASSERT_GT (message.getFont().getStringWidth (message.getText()), message.getWidth()) << message.getText();
    EXPECT_EQ (message.getTextIndexAt (message.getLeftIndent() + 1, message.getTopIndent() + 2), 0);
    EXPECT_LE (message.getTextHeight() + message.getTopIndent(), message.getHeight());
}
} // namespace

namespace
{
/** The screenshot script's window: the page in a window of its own, with
    the tweets of a program the emulated service tweets about, and with
    TOLMVESK_TWITTER_PAGE_SCREENSHOT=browser a link's page open above them.
    It stays until the script ends the process, or for a minute. */
TEST_F (TwitterPageServiceTest, ScreenshotShowsThePageUntilClosed)
{
    const auto* stage = std::getenv ("TOLMVESK_TWITTER_PAGE_SCREENSHOT");

    if (stage == nullptr)
        GTEST_SKIP() << "helper of the screenshot script only";

    xTV200_ui::DefaultLookAndFeel lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    xTV200_ui::NamedFonts::applySystemFont (lookAndFeel);
    juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* { return nullptr; };

    selectProgramOfTweet (false);
    juce::DocumentWindow window ("Twitter page", juce::Colours::black, juce::DocumentWindow::closeButton);
    window.setUsingNativeTitleBar (true);
    window.setContentNonOwned (&makeServiceContents(), false);
    window.setBounds (40, 40, 760, 700);
    window.setVisible (true);

    if (juce::String (stage) == "browser")
        xTV200_twitter::TwitterBrowserUrlModel::getInstance()->setUrl (session->getSettings().webBaseUrl + "/" +
                                                                      session->getScreenName());

    // The framework's loop with a time limit polls every millisecond; its
    // loop without one waits as the librarian's does, so that the script can
    // also measure what the page costs while it idles. The process ends
    // after this test (the script runs it alone), so stopping the loop for
    // good does not matter.
    juce::Timer::callAfterDelay (60000, [] { juce::MessageManager::getInstance()->stopDispatchLoop(); });
    juce::MessageManager::getInstance()->runDispatchLoop();
    window.clearContentComponent();
    juce::JUCEApplicationBase::createInstance = nullptr;
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
} // namespace

namespace
{
/** The screenshot script's retweet or delete progress dialog
    (TOLMVESK_TWITTER_PROCESS_SCREENSHOT=retweet or delete) over the page, on
    a service that holds its replies back longer than the client waits: it
    shows the dialog while the request runs and, after the client has given
    up, what it shows for a failure. It stays until closed, or for a minute. */
TEST_F (TwitterPageServiceTest, ScreenshotShowsAProgressDialogUntilClosed)
{
    const auto* stage = std::getenv ("TOLMVESK_TWITTER_PROCESS_SCREENSHOT");

    if (stage == nullptr)
        GTEST_SKIP() << "helper of the screenshot script only";

    xTV200_ui::DefaultLookAndFeel lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    xTV200_ui::NamedFonts::applySystemFont (lookAndFeel);
    juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* { return nullptr; };

    const bool deleting = juce::String (stage) == "delete";
    const auto tweet = selectProgramOfTweet (deleting);
    juce::DocumentWindow window ("Twitter page", juce::Colours::black, juce::DocumentWindow::closeButton);
    window.setUsingNativeTitleBar (true);
    window.setContentNonOwned (&makeServiceContents(), false);
    window.setBounds (40, 40, 760, 700);
    window.setVisible (true);

    twitter::TwitterEmulatorFaults faults;
    faults.replyDelayMs = 60000;
    session->getEmulator().setFaults (faults);

    auto& connection = twitter::TwitterClient::getInstance()->getConnection();
    std::unique_ptr<twitter::TwitterTaskBase> task;

    if (deleting)
    {
        auto deletion = std::make_unique<twitter::TwitterDeleteTweetTask> (connection);
        deletion->tweetId = tweet.getId();
        task = std::move (deletion);
    }
    else
    {
        auto retweet = std::make_unique<twitter::TwitterRetweetTask> (connection);
        retweet->tweetId = tweet.getId();
        task = std::move (retweet);
    }

    // The same dialog, under the same title, as the row's button shows after
    // its question.
    xTV200_ui::TwitterProcessComponent process (std::move (task));
    juce::Timer::callAfterDelay (60000, [shown = juce::Component::SafePointer<juce::Component> (&process)] {
        if (shown != nullptr)
            ui::ModalDialogRunner::finish (*shown, 1);
    });
    ui::ModalDialogRunner::run (getLocalizedText (deleting ? "DeleteTweetDialogTitle" : "RetweetDialogTitle"),
                                process);
    window.clearContentComponent();
    juce::JUCEApplicationBase::createInstance = nullptr;
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
} // namespace
