/*
 * Drives the account authorization dialog against a local service emulator. The dialog starts on a
 * status line while a request token is fetched, then shows a link, an instruction and a PIN field.
 * It then either stores the account once a PIN is accepted or ends on a failure that leaves only
 * Close. Child widgets are found by type and exact bounds, so the tests depend on the layout. Each
 * test starts with fresh singletons, an emptied preferences folder, a running emulator and a
 * client initialized on that folder.
 */
#include "app/OwnerOnlyFileWriter.h"
#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "base/LocalizedText.h"
#include "support/FreshSingletons.h"
#include "support/MessageLoop.h"
#include "twitter/emulator/EmulatedUserTable.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterClientTokenFiles.h"
#include "twitter/TwitterEmulatorTestClient.h"
#include "twitter/TwitterResultCode.h"
#include "twitter/TwitterResultText.h"
#include "ui/DialogTestRun.h"
#include "ui/TwitterAuthorizeComponent.h"

#include <gtest/gtest.h>

namespace
{
using ui::TwitterAuthorizeComponent;
using xTV200_preferences::PreferencesData;
namespace keys = xTV200_preferences::PreferenceKeys;

// Returns the first child of the type whose bounds equal the rectangle exactly; a one-pixel layout
// change makes it throw, with the wanted bounds in the message.
template <typename ComponentType>
ComponentType& childAt (juce::Component& parent, juce::Rectangle<int> bounds)
{
    for (auto* c : parent.getChildren())
        if (auto* typed = dynamic_cast<ComponentType*> (c); typed != nullptr && c->getBounds() == bounds)
            return *typed;
    throw std::runtime_error ("no child at " + bounds.toString().toStdString());
}

// These rectangles are the layout of the 520 by 215 dialog the first test checks.
juce::TextEditor& pinField (juce::Component& c) { return childAt<juce::TextEditor> (c, { 192, 128, 150, 24 }); }
juce::TextEditor& instruction (juce::Component& c) { return childAt<juce::TextEditor> (c, { 16, 96, 480, 24 }); }
juce::HyperlinkButton& link (juce::Component& c) { return childAt<juce::HyperlinkButton> (c, { 16, 56, 488, 24 }); }
juce::Button& okButton (juce::Component& c) { return childAt<juce::TextButton> (c, { 296, 176, 94, 24 }); }
juce::Button& cancelButton (juce::Component& c) { return childAt<juce::TextButton> (c, { 400, 176, 94, 24 }); }

/** The status is 40 high while the dialog works and 96 high once it has failed. */
juce::TextEditor& status (juce::Component& c)
{
    // Matched by its top-left corner alone, because its height changes from 40 to 96 on failure.
    for (auto* child : c.getChildren())
        if (auto* editor = dynamic_cast<juce::TextEditor*> (child); editor != nullptr && child->getX() == 16
                                                                    && child->getY() == 16)
            return *editor;
    throw std::runtime_error ("no status");
}

bool waitUntilWaitingForPin (TwitterAuthorizeComponent& content)
{
    // True once the authorize URL is known, or once the dialog has finished, which a failure can
    // do before any URL exists. Callers check isFinished() to tell these apart. The wait gives up
    // after 30000.
    return test::runMessageLoopUntil (
        [&content] { return content.getAuthorizeUrl().isNotEmpty() || content.isFinished(); }, 30000);
}

/** Shows the content in the real modal window, runs drive once the window's
    loop runs, then waits (bounded) for the content to close its window; a
    window still open is closed with test::dialogLeftOpen. */
int runDialogDriving (TwitterAuthorizeComponent& content, std::function<void (TwitterAuthorizeComponent&)> drive)
{
    // Posted before run() enters the modal loop, so the actions run from inside that loop while
    // the window is shown.
    juce::MessageManager::callAsync ([&content, drive] {
        drive (content);
        // The window is looked up on each check because the content may already have left it.
        const auto isOpen = [&content] {
            auto* window = content.findParentComponentOfClass<juce::DialogWindow>();
            return window != nullptr && window->isCurrentlyModal();
        };
        // A nested loop keeps the modal window working while it waits up to 30000 for the content
        // to close it.
        test::runMessageLoopUntil ([&] { return ! isOpen(); }, 30000);

        // A window still modal after the wait is ended with test::dialogLeftOpen, so run() returns
        // that code and the test fails instead of hanging.
        if (isOpen())
            content.findParentComponentOfClass<juce::DialogWindow>()->exitModalState (test::dialogLeftOpen);
    });
    return ui::ModalDialogRunner::run ("Dialog", content);
}

class TwitterAuthorizeComponentTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        test::FreshSingletons::SetUp();
        // Each test starts without the files an earlier one saved.
        const auto folder = PreferencesData::getPreferencesFolder();
        // Deleting and recreating the folder removes earlier token files and preferences, which
        // expectNothingStored() depends on.
        folder.deleteRecursively();
        folder.createDirectory();
        std::string error;
        // The emulator must be running before the dialog uses its URLs; its error text is reported
        // if it does not start.
        ASSERT_TRUE (emulator.start (error)) << error;
        twitter::TwitterClient::getInstance()->initialize (PreferencesData::getPreferencesFolder(), writer);
    }

    void TearDown() override
    {
        test::FreshSingletons::TearDown();
        emulator.stop();
    }

    // Points the dialog at the emulator's API and web addresses and its consumer key pair; failure
    // cases alter a copy of these settings.
    twitter::TwitterServiceSettings settings() const
    {
        twitter::TwitterServiceSettings result;
        result.apiBaseUrl = emulator.getApiBaseUrl();
        result.webBaseUrl = emulator.getWebBaseUrl();
        result.consumerKey = emulator.getConsumerKey();
        result.consumerSecret = emulator.getConsumerSecret();
        return result;
    }

    static PreferencesData& preferences() { return *PreferencesData::getInstance(); }

    // The state left by a dialog that stored nothing: no token in the client, no user name, ID or
    // enable flag, and the callback never called.
    void expectNothingStored() const
    {
        EXPECT_FALSE (twitter::TwitterClient::getInstance()->hasAccessToken());
        EXPECT_EQ (preferences().getString (keys::TwitterUserName), juce::String());
        EXPECT_EQ (preferences().getString (keys::TwitterUserID), juce::String());
        EXPECT_FALSE (preferences().getBool (keys::TwitterEnable, false));
        EXPECT_EQ (authorizedCalls, 0);
    }

    // Counts calls so tests can require exactly one after success and none otherwise.
    std::function<void()> countAuthorized()
    {
        return [this] { ++authorizedCalls; };
    }

    application::OwnerOnlyFileWriter writer;
    twitter::TwitterEmulator emulator { twitter::TwitterEmulatorOptions() };
    int authorizedCalls = 0;
};

// Checks the state before the service answers. Then, in the real modal loop, it reads the PIN from
// the emulator's authorize page, enters it and presses OK. The dialog returns 1, the client holds
// a token, the emulator's musician user is stored with the enable flag, and the callback ran once.
TEST_F (TwitterAuthorizeComponentTest, PinFromTheAuthorizePageConnectsTheAccountAndKeepsIt)
{
    TwitterAuthorizeComponent content (settings(), countAuthorized());
    EXPECT_EQ (content.getBounds(), juce::Rectangle<int> (0, 0, 520, 215));
    EXPECT_EQ (status (content).getText(), getLocalizedText ("TwitterAccessingToServer"));
    EXPECT_FALSE (okButton (content).isEnabled());
    EXPECT_FALSE (pinField (content).isVisible());

    bool sawWaitingState = false;
    const auto result = runDialogDriving (content, [&] (TwitterAuthorizeComponent& shown) {
        ASSERT_TRUE (waitUntilWaitingForPin (shown));
        // Every widget of the waiting state is checked at one moment, while the window is shown.
        sawWaitingState = pinField (shown).isVisible() && okButton (shown).isEnabled()
                          && cancelButton (shown).isEnabled() && link (shown).isVisible()
                          && link (shown).getButtonText() == shown.getAuthorizeUrl()
                          && instruction (shown).getText() == getLocalizedText ("TwitterAuthorizeDescription2");
        const auto pin = test::readPinFromAuthorizePage (shown.getAuthorizeUrl());
        // The emulator's PIN is 7 characters long.
        ASSERT_EQ (pin.size(), 7u);
        pinField (shown).setText (pin);
        okButton (shown).triggerClick();
    });

    EXPECT_TRUE (sawWaitingState);
    EXPECT_EQ (result, 1);
    const auto& musician = twitter::EmulatedUserTable::getMusician();
    EXPECT_TRUE (twitter::TwitterClient::getInstance()->hasAccessToken());
    EXPECT_EQ (preferences().getString (keys::TwitterUserName), juce::String (musician.screenName));
    EXPECT_EQ (preferences().getString (keys::TwitterUserID), juce::String (musician.id));
    EXPECT_TRUE (preferences().getBool (keys::TwitterEnable, false));
    EXPECT_EQ (authorizedCalls, 1);

    // Saved at once, not only at shutdown.
    const PreferencesData reread (preferences().getFile());
    // Rereading the preferences file proves the user ID reached disk, not just memory.
    EXPECT_EQ (reread.getString (keys::TwitterUserID), juce::String (musician.id));
}

// An empty PIN is refused with the empty-PIN text in the instruction line. A PIN of
// maximumPinLength characters (30) is not sent either, and the instruction keeps its waiting text.
// In both cases the dialog keeps waiting and nothing is stored.
TEST_F (TwitterAuthorizeComponentTest, PinsThatAreNotSentLeaveTheDialogWaiting)
{
    struct Case
    {
        const char* name;
        juce::String pin;
        juce::String instructionAfterOk;
    };
    const Case cases[] {
        { "empty", {}, twitter::getResultText (twitter::TwitterResultErrorPinIsEmpty) },
        { "30 characters", juce::String::repeatedString ("7", TwitterAuthorizeComponent::maximumPinLength),
          getLocalizedText ("TwitterAuthorizeDescription2") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TwitterAuthorizeComponent content (settings(), countAuthorized());
        ASSERT_TRUE (waitUntilWaitingForPin (content));
        ASSERT_FALSE (content.isFinished());

        pinField (content).setText (c.pin);
        // Confirms the field took the whole text, so the 30-character case really presses OK with
        // 30 characters.
        ASSERT_EQ (pinField (content).getText(), c.pin);
        okButton (content).triggerClick();
        test::deliverPendingMessages();

        EXPECT_EQ (instruction (content).getText(), c.instructionAfterOk);
        EXPECT_EQ (status (content).getText(), getLocalizedText ("TwitterAuthorizeDescription1"));
        EXPECT_TRUE (pinField (content).isVisible());
        EXPECT_TRUE (okButton (content).isEnabled());
        EXPECT_TRUE (cancelButton (content).isEnabled());
        EXPECT_FALSE (content.isFinished());
        expectNothingStored();
    }
}

// 25 characters plus 6 more would make 31, so the second insertion is dropped whole rather than
// cut to fit; 5 more make exactly 30 and are kept.
TEST_F (TwitterAuthorizeComponentTest, ThePinFieldRefusesAnInsertionPastThirtyCharactersWhole)
{
    TwitterAuthorizeComponent content (settings(), countAuthorized());
    ASSERT_TRUE (waitUntilWaitingForPin (content));
    auto& field = pinField (content);
    field.insertTextAtCaret (juce::String::repeatedString ("1", 25));
    field.insertTextAtCaret ("234567");
    EXPECT_EQ (field.getText().length(), 25);
    field.insertTextAtCaret ("23456");
    EXPECT_EQ (field.getText().length(), 30);
}

// Cancel with a valid PIN already typed returns 0, stores no account and writes neither token
// file.
TEST_F (TwitterAuthorizeComponentTest, CancelWhileWaitingForThePinStoresNothing)
{
    TwitterAuthorizeComponent content (settings(), countAuthorized());
    const auto result = runDialogDriving (content, [] (TwitterAuthorizeComponent& shown) {
        ASSERT_TRUE (waitUntilWaitingForPin (shown));
        pinField (shown).setText (test::readPinFromAuthorizePage (shown.getAuthorizeUrl()));
        cancelButton (shown).triggerClick();
    });

    EXPECT_EQ (result, 0);
    expectNothingStored();
    const auto folder = PreferencesData::getPreferencesFolder();
    EXPECT_FALSE (folder.getChildFile (twitter::TwitterClientTokenFiles::keyFileName).exists());
    EXPECT_FALSE (folder.getChildFile (twitter::TwitterClientTokenFiles::secretFileName).exists());
}

// Covers four failures. Without consumer keys, or with an unreachable API, the request token fails
// before any PIN, so the dialog has finished when the wait ends. A wrong 7-character PIN and a
// 29-character PIN are sent and refused. Every case must show its result text and code, a 96-high
// status and only a Close button, and store nothing.
TEST_F (TwitterAuthorizeComponentTest, AFailureShowsItsResultAndLeavesOnlyClose)
{
    struct Case
    {
        const char* name;
        std::function<void (twitter::TwitterServiceSettings&)> change;
        juce::String pin; // empty: the request token already fails
        int result;
    };
    const Case cases[] {
        { "no consumer keys", [] (auto& s) { s.consumerKey = s.consumerSecret = {}; }, {},
          twitter::TwitterResultErrorGetRequestToken },
        { "service unreachable", [] (auto& s) { s.apiBaseUrl = "http://127.0.0.1:1"; }, {},
          twitter::TwitterResultNetworkError },
        { "PIN refused", [] (auto&) {}, "0000000", twitter::TwitterResultErrorGetAccessToken },
        { "29-character PIN sent and refused", [] (auto&) {}, juce::String::repeatedString ("9", 29),
          twitter::TwitterResultErrorGetAccessToken },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto changed = settings();
        c.change (changed);
        TwitterAuthorizeComponent content (changed, countAuthorized());
        ASSERT_TRUE (waitUntilWaitingForPin (content));

        if (c.pin.isNotEmpty())
        {
            ASSERT_FALSE (content.isFinished());
            pinField (content).setText (c.pin);
            okButton (content).triggerClick();
            // A sent PIN goes to the emulator, so the loop runs until the dialog finishes or 30000
            // pass.
            ASSERT_TRUE (test::runMessageLoopUntil ([&] { return content.isFinished(); }, 30000));
        }

        ASSERT_TRUE (content.isFinished());
        const auto text = status (content).getText();
        // For a result code N, the status must start with that result's text, a blank line and
        // "(N) "; whatever follows is not checked.
        EXPECT_TRUE (text.startsWith (twitter::getResultText (c.result) + "\n\n(" + juce::String (c.result) + ") "))
            << text;
        EXPECT_EQ (status (content).getHeight(), 96);
        EXPECT_FALSE (link (content).isVisible());
        EXPECT_FALSE (pinField (content).isVisible());
        EXPECT_FALSE (cancelButton (content).isVisible());
        EXPECT_TRUE (okButton (content).isEnabled());
        EXPECT_EQ (okButton (content).getButtonText(), getLocalizedText ("CommonClose"));
        expectNothingStored();

        // Closing the finished dialog with its only button ends the modal run with 0.
        EXPECT_EQ (runDialogDriving (content, [] (TwitterAuthorizeComponent& shown) { okButton (shown).triggerClick(); }),
                   0);
    }
}
} // namespace
