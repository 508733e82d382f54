#include "TwitterPageFixture.h"
#include "app/VirtualTwitterSession.h"
#include "base/LocalizedText.h"
#include "sharing/TwitterBrowserUrlModel.h"
#include "support/RefusingPort.h"
#include "support/TemporaryFolder.h"
#include "ui/TweetItemComponent.h"
#include "ui/TwitterBrowserComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
/** The page's browser showing the emulated service's pages, over a real
    socket, in a real web engine.

    The framework starts the engine by running the executable again when it
    is a standalone application, as the librarian is, and in this process
    otherwise; the test executable is made to look like one for as long as
    the test runs, so that the engine starts as it does in the librarian
    (the test executable's main function hands that start to the engine). */
class TwitterBrowserTest : public test::TwitterPageFixture
{
protected:
    void SetUp() override
    {
        TwitterPageFixture::SetUp();
        juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* { return nullptr; };

        session = std::make_unique<application::VirtualTwitterSession> (preferencesFolder.get());
        std::string error;
        ASSERT_TRUE (session->start (twitter::TwitterDialect::v2, error)) << error;
        userPage = session->getSettings().webBaseUrl + "/" + session->getScreenName();

        closedPortUrl = closedPort.getUrl ("/closed");

        writeLog ({linking (1, 5, userPage), linking (2, 6, "https://two.example/"),
                   linking (3, 5, "file:///etc/hostname"), linking (4, 5, closedPortUrl)});
        makeContents();
    }

    void TearDown() override
    {
        contents.reset();
        session.reset();
        juce::JUCEApplicationBase::createInstance = nullptr;
        TwitterPageFixture::TearDown();
    }

    /** A tweet about the program whose text links to url. */
    static twitter::Tweet linking (juce::int64 serial, int programNumber, const juce::String& url)
    {
        auto tweet = makeTweet (serial, programNumber);
        tweet.setText ("Look https://t.co/x" + juce::String (serial) + " " + tweet.getText());
        tweet.addUrl (url, "https://t.co/x" + juce::String (serial));
        return tweet;
    }

    /** Clicks the link of the listed tweet of that serial. */
    void clickLinkOf (juce::int64 serial)
    {
        const auto listed = contents->getListedTweets();

        for (int i = 0; i < listed.size(); ++i)
            if (listed[i].getId() == idOf (serial))
            {
                auto* row = contents->getRowComponent (i);
                ASSERT_NE (row, nullptr);
                auto* text = dynamic_cast<xTV200_ui::TweetTextDisplayComponent*> (row->getChildComponent (4));
                ASSERT_NE (text, nullptr);
                clickCharacter (*text, 8);
                test::deliverPendingMessages();
                return;
            }

        FAIL() << "tweet " << serial << " is not listed";
    }

    xTV200_ui::TwitterBrowserComponent& browser() { return contents->getBrowser(); }

    test::TemporaryFolder preferencesFolder;
    std::unique_ptr<application::VirtualTwitterSession> session;
    const test::RefusingPort closedPort;
    juce::String userPage, closedPortUrl;
};

TEST_F (TwitterBrowserTest, NoEngineRunsUntilALinkIsOpened)
{
    EXPECT_FALSE (browser().hasPage());
    EXPECT_EQ (browser().getShownUrl(), "");
}

// The address line is short: a line of its font, below the editor's border
// and indent, must fit it whole, or descenders and underscores are cut off.
TEST_F (TwitterBrowserTest, TheAddressLineFitsItsField)
{
    const auto& field = browser().getUrlField();
    const auto lineBottom = field.getBorder().getTop() + field.getTopIndent()
                            + juce::roundToInt (std::ceil (field.getFont().getHeight()));

    EXPECT_LE (lineBottom, field.getHeight() - field.getBorder().getBottom());
}

TEST_F (TwitterBrowserTest, ALinkOpensItsPageAndAnotherProgramEndsTheEngine)
{
    clickLinkOf (1);

    ASSERT_TRUE (browser().hasPage());
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return browser().getLoadedUrl() == userPage; }, 30000))
        << "loaded: " << browser().getLoadedUrl() << "; message: " << browser().getMessage();
    EXPECT_EQ (browser().getShownUrl(), userPage);
    EXPECT_EQ (browser().getMessage(), "");

    select (5);

    EXPECT_FALSE (browser().hasPage());
    EXPECT_EQ (browser().getShownUrl(), "");
    EXPECT_EQ (xTV200_twitter::TwitterBrowserUrlModel::getInstance()->getUrl(), "");
}

TEST_F (TwitterBrowserTest, APageThatCannotBeLoadedShowsAPlainMessage)
{
    clickLinkOf (4);
    ASSERT_TRUE (browser().hasPage());

    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return browser().getMessage().isNotEmpty(); }, 30000))
        << "loaded: " << browser().getLoadedUrl();
    EXPECT_TRUE (browser().getMessage().startsWith (getLocalizedText ("TwitterBrowserPageFailed")))
        << browser().getMessage();
    EXPECT_EQ (browser().getShownUrl(), closedPortUrl);
    EXPECT_NE (browser().getLoadedUrl(), closedPortUrl) << "nothing was loaded from there";

    // The engine's own "finished" after the failure leaves the message up.
    test::deliverPendingMessages();
    EXPECT_TRUE (browser().getMessage().isNotEmpty());
}

TEST_F (TwitterBrowserTest, ALocalFileIsRefusedWithoutAnEngine)
{
    clickLinkOf (3);

    EXPECT_EQ (browser().getRefusedUrl(), "file:///etc/hostname");
    EXPECT_FALSE (browser().hasPage());
    EXPECT_EQ (browser().getMessage(), getLocalizedText ("TwitterBrowserPageRefused"));
}

TEST_F (TwitterBrowserTest, LeavingThePageEndsTheEngine)
{
    clickLinkOf (1);
    ASSERT_TRUE (browser().hasPage());

    xTV200_ui::RightPanePageModel::getInstance()->setPage (xTV200_ui::RightPanePageModel::favoritesPage);
    test::deliverPendingMessages();

    EXPECT_FALSE (browser().hasPage());
}
} // namespace
