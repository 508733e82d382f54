#include "app/gui/ApplicationMenuManager.h"
#include "app/LibrarianTwitterAccount.h"
#include "app/OwnerOnlyFileWriter.h"
#include "app/PreferencesData.h"
#include "app/StartupSingletons.h"
#include "base/CTRVResource.h"
#include "base/DisplayLanguage.h"
#include "base/LocalizedText.h"
#include "sharing/TweetSearcher.h"
#include "support/FreshSingletons.h"
#include "support/gui/InkPixels.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"
#include "twitter/TwitterClient.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/FontLibrary.h"
#include "ui/ModalDialogRunner.h"
#include "ui/NamedFonts.h"
#include "ui/RightPaneComponent.h"
#include "ui/state/ModalDialogState.h"
#include "ui/state/RightPanePageModel.h"
#include "ui/TwitterAuthorizeComponent.h"
#include "ui/TwitterBeforeAuthorizeComponent.h"
#include "ui/TwitterContentsComponent.h"
#include "ui/TwitterPageComponent.h"

#include <gtest/gtest.h>

namespace
{
using xTV200_preferences::PreferencesData;
using xTV200_ui::RightPanePageModel;
using xTV200_ui::TwitterBeforeAuthorizeComponent;

/** The right pane on its Twitter page, as the main window holds it, with the
    account command wired as the librarian wires it and no account yet. */
class TwitterBeforeAuthorizeTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        FreshSingletons::SetUp();
        // Each test starts without the token files an earlier one saved.
        PreferencesData::getPreferencesFolder().deleteRecursively();
        PreferencesData::getPreferencesFolder().createDirectory();
        xTV200_application::StartupSingletons::createInStartupOrder (
            [] { xTV200_menu::ApplicationMenuManager::getInstance(); });
        xTV200_ui::NamedFonts::addNamedFonts();
        twitter::TwitterClient::getInstance()->initialize (PreferencesData::getPreferencesFolder(), writer);
        ASSERT_FALSE (twitter::TwitterClient::getInstance()->hasAccessToken());
        xTV200_menu::ApplicationMenuManager::getInstance()->getCommands().setTwitterAccountState (&account);

        RightPanePageModel::getInstance()->setPage (RightPanePageModel::webPage);
        pane = std::make_unique<xTV200_ui::RightPaneComponent>();
        pane->setSize (600, 700);
        test::deliverPendingMessages();
        ASSERT_NE (pane->getTwitterPage(), nullptr);
    }

    void TearDown() override
    {
        // A page that showed the list started a search; it ends before the
        // singletons it reports to go.
        if (auto* searcher = xTV200_twitter::TweetSearcher::getInstanceWithoutCreating())
        {
            EXPECT_TRUE (test::runMessageLoopUntil ([searcher] { return ! searcher->isSearching(); }, 30000));
        }

        pane.reset();
        xTV200_menu::ApplicationMenuManager::getInstance()->getCommands().setTwitterAccountState (nullptr);
        FreshSingletons::TearDown();
    }

    xTV200_ui::TwitterPageComponent& page() { return *pane->getTwitterPage(); }

    TwitterBeforeAuthorizeComponent* invitation()
    {
        return dynamic_cast<TwitterBeforeAuthorizeComponent*> (page().getContent());
    }

    /** Clicks the invitation's button and returns the titles of the dialogs it
        asked for, answering each with 0 (as Cancel does). */
    std::vector<juce::String> clickAuthorize()
    {
        std::vector<juce::String> titles;
        ui::ModalDialogRunner::ScopedResponder responder (
            [&] (const juce::String& title, juce::Component& content)
            {
                titles.push_back (title);
                shownAuthorizeDialog = dynamic_cast<ui::TwitterAuthorizeComponent*> (&content) != nullptr;
                modalWhileShown = ui::ModalDialogState::getInstance()->isModal();
                return 0;
            });
        invitation()->getAuthorizeButton().triggerClick();
        test::deliverPendingMessages();
        return titles;
    }

    application::OwnerOnlyFileWriter writer;
    xTV200_application::LibrarianTwitterAccount account;
    std::unique_ptr<xTV200_ui::RightPaneComponent> pane;
    bool shownAuthorizeDialog = false;
    bool modalWhileShown = false;
};

TEST_F (TwitterBeforeAuthorizeTest, WithoutAnAccountThePageShowsTheInvitationWithItsTexts)
{
    ASSERT_NE (invitation(), nullptr);
    EXPECT_FALSE (page().showsContents());
    EXPECT_TRUE (invitation()->isVisible());
    EXPECT_EQ (invitation()->getBounds(), page().getLocalBounds());

    EXPECT_EQ (invitation()->getMessage().getText(), getLocalizedText ("TwitterBeforeAuthorizeMessage1") +
                                                         "\n" +
                                                         getLocalizedText ("TwitterBeforeAuthorizeMessage2"));
    EXPECT_EQ (invitation()->getNotice().getText(), getLocalizedText ("TwitterBeforeAuthorizeNotice"));
    EXPECT_EQ (invitation()->getAuthorizeButton().getButtonText(),
               getLocalizedText ("TwitterBeforeAuthorizeButton"));
    EXPECT_FALSE (invitation()->getMessage().getWantsKeyboardFocus()) << "nothing is typed there";
    EXPECT_FALSE (invitation()->getNotice().getWantsKeyboardFocus()) << "nothing is typed there";
}

TEST_F (TwitterBeforeAuthorizeTest, TheButtonOpensTheAuthorizationDialogAsTheMenuDoes)
{
    ASSERT_NE (invitation(), nullptr);

    EXPECT_EQ (clickAuthorize(), std::vector<juce::String>{getLocalizedText ("TwitterAuthorizeDialogTitle")});
    EXPECT_TRUE (shownAuthorizeDialog);
    EXPECT_TRUE (modalWhileShown) << "no other dialog may open over it";
    EXPECT_FALSE (ui::ModalDialogState::getInstance()->isModal());
    EXPECT_FALSE (twitter::TwitterClient::getInstance()->hasAccessToken()) << "cancelled: nothing stored";
}

TEST_F (TwitterBeforeAuthorizeTest, TheButtonOpensNothingWhileAnotherDialogIsOpen)
{
    ASSERT_NE (invitation(), nullptr);
    ui::ModalDialogState::Guard otherDialog;
    ASSERT_FALSE (otherDialog.isBusy());

    EXPECT_TRUE (clickAuthorize().empty());
}

TEST_F (TwitterBeforeAuthorizeTest, ThePageSwitchesToTheListWhenAuthorizedAndBackWhenDisconnected)
{
    ASSERT_NE (invitation(), nullptr);
    auto* client = twitter::TwitterClient::getInstance();

    ASSERT_TRUE (client->setAccessToken ("token-key", "token-secret"));
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return page().showsContents(); }, 30000));
    auto* list = dynamic_cast<xTV200_ui::TwitterContentsComponent*> (page().getContent());
    ASSERT_NE (list, nullptr);
    EXPECT_TRUE (list->isVisible());
    EXPECT_EQ (list->getBounds(), page().getLocalBounds());

    client->clearAccessToken();
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return ! page().showsContents(); }, 30000));
    ASSERT_NE (invitation(), nullptr);
    EXPECT_TRUE (invitation()->isVisible());
}

// However narrow the pane, the texts are never cut off and nothing overlaps:
// a longer text pushes the notice and the button down.
TEST_F (TwitterBeforeAuthorizeTest, NarrowPanesWrapTheTextsWithoutOverlap)
{
    ASSERT_NE (invitation(), nullptr);

    for (const int width : {600, 420, 260})
    {
        SCOPED_TRACE (width);
        pane->setSize (width, 700);
        auto& shown = *invitation();
        const auto& message = shown.getMessage();
        const auto& notice = shown.getNotice();
        const auto& button = shown.getAuthorizeButton();

        EXPECT_GE (message.getHeight(), message.getTextHeight());
        EXPECT_GE (notice.getHeight(), notice.getTextHeight());
        EXPECT_GE (notice.getY(), message.getY() + message.getTextHeight());
        EXPECT_GE (button.getY(), notice.getY() + notice.getTextHeight());
        EXPECT_NEAR (button.getBounds().getCentreX(), message.getBounds().getCentreX(), 1);
        EXPECT_GE (button.getWidth(), 199);
        EXPECT_EQ (button.getHeight(), 28);
    }
}

// Each language's caption keeps clear of the button's rounded ends.
TEST_F (TwitterBeforeAuthorizeTest, TheButtonFitsItsCaptionInEveryLanguage)
{
    ASSERT_NE (invitation(), nullptr);
    auto& shown = *invitation();
    auto* button = dynamic_cast<ui::ImageTextButton*> (&shown.getAuthorizeButton());
    ASSERT_NE (button, nullptr);

    for (const auto language :
         {application::DisplayLanguage::english, application::DisplayLanguage::japanese})
    {
        const auto caption =
            CTRVResource (CTRVResource::getEmbeddedTable (language)).getText ("TwitterBeforeAuthorizeButton");
        ASSERT_TRUE (caption.isNotEmpty());
        button->setButtonText (caption);
        shown.resized();

        const auto captionWidth = button->getFont().getStringWidthFloat (caption);
        EXPECT_GE (static_cast<float> (button->getWidth()),
                   captionWidth + 2.0f * TwitterBeforeAuthorizeComponent::captionMargin)
            << caption;
        EXPECT_GE (button->getWidth(), 199) << caption;
        EXPECT_NEAR (button->getBounds().getCentreX(), shown.getMessage().getBounds().getCentreX(), 1)
            << caption;
    }
}

/** The invitation alone, its texts in the system face of a Japanese desktop,
    whose g, y and p reach below the descent it declares, and its strings in
    the language each test chooses. */
class InvitationTextInkTest : public test::FreshSingletons
{
protected:
    static constexpr const char* japaneseFace = "IPAPGothic";

    void SetUp() override
    {
        FreshSingletons::SetUp();
        ASSERT_TRUE (juce::Font::findAllTypefaceNames().contains (japaneseFace))
            << "scripts/install-deps.sh installs it";
    }

    void TearDown() override
    {
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        juce::Typeface::clearTypefaceCache();
        FreshSingletons::TearDown();
        // Later tests read the system's language again.
        CTRVResource::setLanguageForThisRun (application::getSystemDisplayLanguage());
    }

    /** Starts the strings table and the named fonts afresh in language (the
        desktop that holds the look and feel goes with them). */
    void useLanguage (application::DisplayLanguage language)
    {
        juce::DeletedAtShutdown::deleteAll();
        CTRVResource::setLanguageForThisRun (language);
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
        juce::Typeface::clearTypefaceCache();
        lookAndFeel.setDefaultSansSerifTypefaceName (japaneseFace);
        xTV200_ui::NamedFonts::addNamedFonts();
    }

    xTV200_ui::DefaultLookAndFeel lookAndFeel;
};

// Each text's glyphs drawn freely, with nothing to clip them, put every
// pixel of ink inside the text's component; and the invitation, drawn as the
// page draws it, shows that ink. The face overshoots its descent by a pixel
// or two at the usual height and by several at a large one.
TEST_F (InvitationTextInkTest, EveryPixelOfTheTextsInkLiesInsideItsComponent)
{
    using application::DisplayLanguage;

    for (const auto language : {DisplayLanguage::english, DisplayLanguage::japanese})
    {
        useLanguage (language);
        const CTRVResource table (CTRVResource::getEmbeddedTable (language));
        auto& fonts = *FontLibrary::getInstance();
        ASSERT_EQ (fonts.getFont ("TwitterBeforeAuthorizeMessage").getTypefacePtr()->getName(), japaneseFace);

        for (const auto scale : {1.0f, 3.0f})
        {
            for (const auto* fontName : {"TwitterBeforeAuthorizeMessage", "TwitterBeforeAuthorizeNotice"})
                fonts.setFontHeight (fontName, fonts.getFont (fontName).getHeight() * scale);

            TwitterBeforeAuthorizeComponent invitation;
            ASSERT_EQ (invitation.getNotice().getText(), table.getText ("TwitterBeforeAuthorizeNotice"));

            for (const int width : {600, 420, 260})
            {
                invitation.setSize (width, 3000);
                const auto shown = invitation.createComponentSnapshot (invitation.getLocalBounds());

                for (const auto* text : {&invitation.getMessage(), &invitation.getNotice()})
                {
                    const auto name = (language == DisplayLanguage::english ? "en " : "ja ") +
                                      juce::String (text == &invitation.getMessage() ? "message" : "notice") +
                                      " at " + juce::String (width) + " wide, font x" + juce::String (scale);
                    ASSERT_TRUE (invitation.getLocalBounds().contains (text->getBounds())) << name;

                    constexpr int margin = 60;
                    juce::Image free (juce::Image::ARGB, width + 2 * margin,
                                      invitation.getHeight() + 2 * margin, true);
                    {
                        juce::Graphics g (free);
                        g.setOrigin (text->getPosition() + juce::Point<int> (margin, margin));
                        text->getLayout().draw (g);
                    }

                    const auto inside = text->getBounds().translated (margin, margin);
                    const auto ink = test::compareShownInk (free, shown, inside, margin);
                    ASSERT_GT (ink.numInk, 0) << name;

                    EXPECT_EQ (ink.outside, 0) << name << ": lowest ink at y " << ink.lowest - margin
                                               << " in a text at " << text->getBounds().toString();
                    EXPECT_EQ (ink.missing, 0) << name << ": pixels of ink the invitation does not show";
                }

                const auto& notice = invitation.getNotice();
                EXPECT_GE (notice.getY(), invitation.getMessage().getBottom());
                EXPECT_GE (invitation.getAuthorizeButton().getY(), notice.getBottom());
            }
        }
    }
}

/** The screenshot script's window: the right pane on the Twitter page
    without an account, as the main window shows it, set up in the
    librarian's order (the system font before any text is laid out). It
    stays until the script ends the process, or for a minute. */
TEST (TwitterInvitationScreenshot, ShowsTheInvitationUntilClosed)
{
    if (std::getenv ("TOLMVESK_TWITTER_INVITATION_SCREENSHOT") == nullptr)
        GTEST_SKIP() << "helper of the screenshot script only";

    juce::DeletedAtShutdown::deleteAll();
    xTV200_ui::DefaultLookAndFeel lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    xTV200_ui::NamedFonts::applySystemFont (lookAndFeel);
    xTV200_application::StartupSingletons::createInStartupOrder (
        [] { xTV200_menu::ApplicationMenuManager::getInstance(); });
    xTV200_ui::NamedFonts::addNamedFonts();
    test::TemporaryFolder dataFolder;
    application::OwnerOnlyFileWriter writer;
    twitter::TwitterClient::getInstance()->initialize (dataFolder.get(), writer);
    RightPanePageModel::getInstance()->setPage (RightPanePageModel::webPage);

    xTV200_ui::RightPaneComponent pane;
    juce::DocumentWindow window ("Twitter page", juce::Colours::black, juce::DocumentWindow::closeButton);
    window.setUsingNativeTitleBar (true);
    window.setContentNonOwned (&pane, false);
    window.setBounds (40, 40, 640, 560);
    window.setVisible (true);

    // The loop without a time limit, as in the librarian; the process ends
    // after this test, so stopping the loop for good does not matter.
    juce::Timer::callAfterDelay (60000, [] { juce::MessageManager::getInstance()->stopDispatchLoop(); });
    juce::MessageManager::getInstance()->runDispatchLoop();
    window.clearContentComponent();
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
} // namespace
