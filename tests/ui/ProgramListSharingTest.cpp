/*
 * Checks the sharing marks on program list rows: a badge with the count of new tweets for a
 * program that belongs to an installed preset, and a tweet button on the selected row. The fixture
 * installs one preset, assigns its program 7 to library slot 4, and points the pane either at the
 * local account and counter or, in the derived fixture, at the client and counts holder. It also
 * records every request the pane makes to open the tweet dialog. Tests then select rows, change
 * the account or counts, and read the name-column cells of rows 4 and 5.
 */
#include "ProgramListFixture.h"
#include "sharing/NewPresetTweetHolder.h"
#include "twitter/TwitterClient.h"
#include "ui/ProgramListItemComponent.h"
#include "ui/state/ModalDialogState.h"

namespace
{
// Reports authorization from the public flag, so a test drops the account by setting it false and
// then calling sharingStateChanged(); disconnect() clears the same flag.
class FakeAccount final : public twitter::TwitterAccountState
{
public:
    bool isAuthorized() const override { return authorized; }
    juce::String getUserName() const override { return "someone"; }
    void disconnect() override { authorized = false; }

    bool authorized = true;
};

// Answers 3 only for preset 0, program 7, which is the program slot 4 holds; every other pair gets
// 0, which is why slot 5's badge text reads "0" while hidden.
class FakeCounter final : public xTV200_twitter::NewPresetTweetCounter
{
public:
    int getNewTweetCount (int presetIndex, int programIndex) const override
    {
        return presetIndex == 0 && programIndex == 7 ? 3 : 0;
    }
};

/** Slot 4 holds program 7 of the one installed preset, slot 5 a program of no preset. */
class ProgramListSharingTest : public test::ProgramListFixture
{
protected:
    void SetUp() override
    {
        ProgramListFixture::SetUp();
        // Appended as the one installed preset, so it has index 0, the index the counter answers
        // for and the dialog requests expect.
        xTV200_data::PresetData preset;
        preset.getInformation().prefix = "BELL";
        test::nameProgram (preset.getProgram (7), "Bell Tower");
        xTV200_data::DataCenter::getInstance()->getPresets().append (preset);
        // Assigned after the program is named, so slot 4 shows "Bell Tower" and is the row that
        // carries the preset program's marks.
        library().getProgram (4) = preset.getProgram (7);

        // The counts fixture clears usesFakes before calling this SetUp, so the pane keeps the
        // account and counter sources it uses by default.
        if (usesFakes)
        {
            pane->setTwitterAccountState (&account);
            pane->setNewPresetTweetCounter (&counter);
        }

        // Records each dialog request instead of opening one, and notes whether the modal state
        // was set at that moment; the dialog test expects it set then and cleared afterwards.
        pane->setTweetDialogLauncher ([this] (int presetIndex, int programIndex) {
            shown.push_back ({presetIndex, programIndex});
            modalWhileShown = ui::ModalDialogState::getInstance()->isModal();
        });
    }

    xTV200_ui::ProgramListItemComponent& item (int row)
    {
        // Column 2 holds ProgramListItemComponent cells. A missing or differently typed cell
        // throws, so the test fails naming the row instead of dereferencing null.
        auto* cell = dynamic_cast<xTV200_ui::ProgramListItemComponent*> (list().getCellComponent (2, row));
        if (cell == nullptr)
            throw std::runtime_error ("no name cell in row " + std::to_string (row));
        return *cell;
    }

    /** For rows 4 and 5: badge visible, badge text, tweet button visible. */
    std::vector<std::tuple<bool, juce::String, bool>> marks()
    {
        std::vector<std::tuple<bool, juce::String, bool>> result;
        // Row 4 is the preset program and row 5 a program of no preset, in that order in the
        // result.
        for (int row : {4, 5})
            result.emplace_back (item (row).getBadge().isVisible(), item (row).getBadge().getText(),
                                 item (row).getTweetButton().isVisible());
        return result;
    }

    FakeAccount account;
    FakeCounter counter;
    // Read by SetUp; a subclass sets it false before calling up.
    bool usesFakes = true;
    // Each (presetIndex, programIndex) pair passed to the dialog launcher, in order.
    std::vector<std::pair<int, int>> shown;
    bool modalWhileShown = false;
};

// With row 0 selected, slot 4's badge shows the counter's 3. Selecting row 4 hides its badge and
// shows the tweet button in its place. Without an account, both the badge and the button go.
TEST_F (ProgramListSharingTest, APresetProgramShowsItsNewTweetsUnlessSelected)
{
    using Marks = std::vector<std::tuple<bool, juce::String, bool>>;
    EXPECT_EQ (item (4).getProgramName().trim(), "Bell Tower");

    select ({0});
    EXPECT_EQ (marks(), (Marks {{true, "3", false}, {false, "0", false}}));

    select ({4});
    EXPECT_EQ (marks(), (Marks {{false, "3", true}, {false, "0", false}})) << "the selected row offers the button";

    select ({5});
    EXPECT_FALSE (item (5).getTweetButton().isVisible()) << "a program of no preset is never tweeted";

    // After the flag drops, sharingStateChanged() tells the pane to refresh; the badge text "0"
    // shows the count is no longer read.
    account.authorized = false;
    pane->sharingStateChanged();
    select ({4});
    EXPECT_EQ (marks(), (Marks {{false, "0", false}, {false, "0", false}})) << "nothing without an account";
}

// hitTest is true over the visible button and false over the name and over a hidden button, so
// clicks elsewhere reach the list row.
TEST_F (ProgramListSharingTest, TheTweetButtonTakesClicksOnlyWhereItIs)
{
    select ({4});
    auto& cell = item (4);
    const auto button = cell.getTweetButton().getBounds();

    EXPECT_TRUE (cell.hitTest (button.getCentreX(), button.getCentreY()));
    EXPECT_FALSE (cell.hitTest (20, cell.getHeight() / 2)) << "the name lets clicks through to the row";

    select ({5});
    const auto hidden = item (5).getTweetButton().getBounds();
    EXPECT_FALSE (item (5).hitTest (hidden.getCentreX(), hidden.getCentreY()));
}

// A click while ModalDialogState reports modal opens nothing. After the flag is cleared, the click
// asks for preset 0, program 7. The launcher sees the modal flag set, and the flag is cleared
// again afterwards.
TEST_F (ProgramListSharingTest, TheTweetButtonOpensTheDialogForItsPresetProgram)
{
    select ({4});
    ui::ModalDialogState::getInstance()->setModal (true);
    item (4).getTweetButton().triggerClick();
    // Runs pending messages so any work queued by the click has happened before the check.
    test::deliverPendingMessages();
    EXPECT_TRUE (shown.empty()) << "not while another dialog is open";

    ui::ModalDialogState::getInstance()->setModal (false);
    item (4).getTweetButton().triggerClick();
    test::deliverPendingMessages();
    EXPECT_EQ (shown, (std::vector<std::pair<int, int>> {{0, 7}}));
    EXPECT_TRUE (modalWhileShown);
    EXPECT_FALSE (ui::ModalDialogState::getInstance()->isModal());
}

TEST_F (ProgramListSharingTest, InAFilteredListTheRowOfThePresetProgramHasItsMarks)
{
    // The filter keeps slots 4 and 5, so row 0 shows slot 4 and row 1 shows slot 5; the marks and
    // the dialog request must follow the slot, not the row number.
    pane->getProgramList().setRowFilter ([] (int slot) { return slot == 4 || slot == 5; });
    EXPECT_TRUE (item (0).getBadge().isVisible()) << "row 0 shows slot 4, the preset program";
    EXPECT_FALSE (item (1).getBadge().isVisible());

    select ({0});
    item (0).getTweetButton().triggerClick();
    test::deliverPendingMessages();
    EXPECT_EQ (shown, (std::vector<std::pair<int, int>> {{0, 7}}));
}

/** The list as the librarian starts it: the account is the Twitter client's,
    the counts are the counts holder's. */
class ProgramListCountsTest : public ProgramListSharingTest
{
protected:
    void SetUp() override
    {
        // Cleared before the base SetUp so no local account or counter is installed on the pane.
        usesFakes = false;
        ProgramListSharingTest::SetUp();
        // Other tests of the run may have left a token in the preferences folder.
        client().clearAccessToken();
        // Runs the notifications the cleared token may have queued, so each test starts from an
        // unauthorized state.
        test::deliverPendingMessages();
    }

    static twitter::TwitterClient& client() { return *twitter::TwitterClient::getInstance(); }

    bool waitForTweetButton (bool visible)
    {
        // Polls through the message loop for at most 10000, returning false if the button never
        // reaches the wanted visibility.
        return test::runMessageLoopUntil ([&] { return item (4).getTweetButton().isVisible() == visible; }, 10000);
    }

    static xTV200_twitter::NewPresetTweetHolder& counts() { return *xTV200_twitter::NewPresetTweetHolder::getInstance(); }

    /** Runs the message loop until row 4's badge shows the text, or is hidden when empty. */
    bool waitForBadge (const juce::String& text)
    {
        return test::runMessageLoopUntil (
            [&] {
                auto& badge = item (4).getBadge();
                // An empty text means hidden, because a hidden badge can keep its last text, as
                // the first test shows with "3".
                return text.isEmpty() ? ! badge.isVisible() : badge.isVisible() && badge.getText() == text;
            },
            10000);
    }
};

TEST_F (ProgramListCountsTest, TheTweetButtonFollowsTheAccount)
{
    ASSERT_FALSE (client().hasAccessToken());
    select ({4});
    test::deliverPendingMessages();
    EXPECT_FALSE (item (4).getTweetButton().isVisible()) << "no account yet";

    // Setting a token is all the pane needs to offer the button; the wait allows the change to
    // arrive through the message loop.
    ASSERT_TRUE (client().setAccessToken ("token-key", "token-secret"));
    EXPECT_TRUE (waitForTweetButton (true)) << "an authorized account offers the button";

    client().clearAccessToken();
    EXPECT_TRUE (waitForTweetButton (false)) << "a disconnected account takes it away";
}

// Counts are kept per preset prefix and program. Two increments of "BELL" 7 give "2", while an
// increment of program 6 leaves the badge alone. Dropping the account hides the badge but keeps
// the count, so reconnecting shows "2" again. resetCount and clear both hide the badge.
TEST_F (ProgramListCountsTest, TheBadgeFollowsTheCountsAsTheyChange)
{
    ASSERT_TRUE (client().setAccessToken ("token-key", "token-secret"));
    // Row 0 is selected so row 4 shows its badge rather than the button.
    select ({0});
    EXPECT_FALSE (item (4).getBadge().isVisible()) << "no count yet";

    counts().increment ("BELL", 7);
    counts().increment ("BELL", 7);
    // Each batch of changes ends with notifyObservers(), so the list learns of it.
    counts().notifyObservers();
    EXPECT_TRUE (waitForBadge ("2")) << item (4).getBadge().getText();

    counts().increment ("BELL", 6);
    counts().notifyObservers();
    // The program 6 change is delivered before the text is read, so an unchanged "2" is
    // meaningful.
    test::deliverPendingMessages();
    EXPECT_EQ (item (4).getBadge().getText(), "2") << "another program's count is not this row's";

    client().clearAccessToken();
    EXPECT_TRUE (waitForBadge ({})) << "no badge without an account";
    ASSERT_TRUE (client().setAccessToken ("token-key", "token-secret"));
    EXPECT_TRUE (waitForBadge ("2"));

    counts().resetCount ("BELL", 7);
    counts().notifyObservers();
    EXPECT_TRUE (waitForBadge ({})) << "a read count clears the badge";

    counts().increment ("BELL", 7);
    counts().notifyObservers();
    ASSERT_TRUE (waitForBadge ("1"));
    counts().clear();
    counts().notifyObservers();
    EXPECT_TRUE (waitForBadge ({})) << "emptied counts clear the badge";
}
} // namespace
