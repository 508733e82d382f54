/*
 * Exercises the Twitter page's tweet list and its parts. The fixture writes a tweet log, builds
 * the contents, and changes the program selection or the right pane's page, and the tests read
 * back the listed tweet ids and the new-tweet counts. Row and text tests build a
 * TweetItemComponent or TweetTextDisplayComponent on its own and drive it by its buttons, by mouse
 * events or by its static helpers. Events go through the message queue, so each change is followed
 * by test::deliverPendingMessages before anything is checked.
 */
#include "TwitterPageFixture.h"
#include "ui/TweetItemComponent.h"
#include "sharing/TwitterBrowserUrlModel.h"
#include "twitter/gui/TwitterProfileImageDecoder.h"
#include "ui/TweetItemComponent.h"
#include "ui/TweetTextDisplayListener.h"

namespace
{
using test::TwitterPageFixture;
using xTV200_ui::RightPanePageModel;
using Ids = std::vector<juce::String>;

// Adds only a shared log layout to the fixture; the selection, log and counts come from
// TwitterPageFixture.
class TwitterContentsTest : public TwitterPageFixture
{
protected:
    /** Program 5 (index 4): serials 1, 2, 4, 6; program 6 (index 5): 3, 5. */
    void writeTwoProgramsLog()
    {
        // Serials are written out of order by program, so the listing tests show that the list
        // both filters by program and sorts by serial, for example 6, 4, 2, 1 for program 5.
        writeLog ({makeTweet (1, 5), makeTweet (2, 5), makeTweet (3, 6), makeTweet (4, 5), makeTweet (5, 6),
                   makeTweet (6, 5)});
    }
};

TEST_F (TwitterContentsTest, ListsTheSelectedProgramsTweetsNewestFirst)
{
    writeTwoProgramsLog();
    // No select call is made here, so the fixture's own starting selection is what yields program
    // 5's tweets.
    makeContents();

    EXPECT_EQ (listedIds(), (Ids{idOf (6), idOf (4), idOf (2), idOf (1)}));
}

TEST_F (TwitterContentsTest, FollowsTheSelectionAtOnceAndClearsItsNewTweetCount)
{
    writeTwoProgramsLog();
    counts().increment ("FAC", 5);
    counts().increment ("FAC", 5);
    makeContents();

    // Index 5 is program 6, so the list must change at once to serials 5 and 3, newest first.
    select (5);

    EXPECT_EQ (listedIds(), (Ids{idOf (5), idOf (3)}));
    // The two increments are dropped entirely, not taken down by one, as the list is shown.
    EXPECT_EQ (counts().getCount ("FAC", 5), 0);
}

// The count says what the user has not seen: it stays while another page
// hides the tweets, and goes when the Twitter page shows them.
TEST_F (TwitterContentsTest, TheCountStaysUntilThePageShowsTheTweets)
{
    writeTwoProgramsLog();
    makeContents();
    // The count must outlive a selection made while another page hides the list.
    RightPanePageModel::getInstance()->setPage (RightPanePageModel::favoritesPage);
    test::deliverPendingMessages();
    counts().increment ("FAC", 5);

    select (5);
    EXPECT_EQ (counts().getCount ("FAC", 5), 1);

    RightPanePageModel::getInstance()->setPage (RightPanePageModel::webPage);
    test::deliverPendingMessages();
    // Going back to the web page is what clears it, with no new selection in between.
    EXPECT_EQ (counts().getCount ("FAC", 5), 0);
}

TEST_F (TwitterContentsTest, NoProgramOrOneOfNoPresetListsNothing)
{
    writeTwoProgramsLog();
    makeContents();

    xTV200_data::CurrentProgramData::getInstance()->selectLibraryPrograms ({});
    test::deliverPendingMessages();
    EXPECT_TRUE (listedIds().empty());

    // Selecting a preset that is not installed must empty the list as an empty library selection
    // does.
    xTV200_data::CurrentProgramData::getInstance()->selectPresetProgram (3, 4);
    test::deliverPendingMessages();
    EXPECT_TRUE (listedIds().empty()) << "no installed preset 3";
}

TEST_F (TwitterContentsTest, ATweetLoggedElsewhereShowsAfterARefresh)
{
    writeTwoProgramsLog();
    makeContents();

    // The contents are not rebuilt here; only the refresher's refresh brings serial 7 in, and its
    // highest serial puts it first.
    writeLog ({makeTweet (7, 5)});
    xTV200_ui::TweetListRefresher::getInstance()->refresh();
    test::deliverPendingMessages();

    EXPECT_EQ (listedIds().front(), idOf (7));
}

TEST_F (TwitterContentsTest, OwnTweetsOfferDeleteAndOthersRetweet)
{
    struct Case
    {
        const char* authorId;
        bool retweetShown;
    };

    // The first case has the signed-in user's own id, and the second any other author.
    for (const auto& c : {Case{ownUserId, false}, Case{"42", true}})
    {
        test::RecordingTweetActions recorded;
        xTV200_ui::TweetItemComponent row ({"http://web.example", ownUserId, nullptr, &recorded});
        row.setTweet (makeTweet (1, 5, c.authorId));

        // Children are found by index, 5 for retweet and 6 for delete, so reordering the row's
        // children breaks these casts.
        auto* retweet = dynamic_cast<juce::Button*> (row.getChildComponent (5));
        auto* remove = dynamic_cast<juce::Button*> (row.getChildComponent (6));
        ASSERT_NE (retweet, nullptr);
        ASSERT_NE (remove, nullptr);
        EXPECT_EQ (retweet->isVisible(), c.retweetShown) << c.authorId;
        EXPECT_EQ (remove->isVisible(), ! c.retweetShown) << c.authorId;

        (c.retweetShown ? retweet : remove)->triggerClick();
        test::deliverPendingMessages();
        EXPECT_EQ (recorded.retweeted.size(), c.retweetShown ? 1u : 0u) << c.authorId;
        EXPECT_EQ (recorded.deleted.size(), c.retweetShown ? 0u : 1u) << c.authorId;
    }
}

TEST_F (TwitterContentsTest, TheAuthorLinksToTheirPageUnderTheWebBase)
{
    xTV200_ui::TweetItemComponent row ({"http://web.example", ownUserId, nullptr, nullptr});
    row.setTweet (makeTweet (1, 5, "42"));

    auto* name = dynamic_cast<juce::HyperlinkButton*> (row.getChildComponent (1));
    ASSERT_NE (name, nullptr);
    EXPECT_EQ (name->getButtonText(), "Ann 42");
    // The link's address is built from the web base passed to the row, not from a fixed host.
    EXPECT_EQ (name->getURL().toString (false), "http://web.example/ann42");
}

TEST_F (TwitterContentsTest, DatesReadInLocalTimeOrAsDashes)
{
    struct Case
    {
        const char* createdAt;
        const char* shown;
    };
    // Both the classic timestamp form and ISO 8601 parse, while an empty, free-text or month-13
    // value falls back to four dashes.
    const Case cases[]{
        {"Sat Mar 30 12:00:00 +0000 2024", "30 Mar (Sat)"},
        {"2024-03-30T12:00:00.000Z", "30 Mar (Sat)"},
        {"", "----"},
        {"yesterday", "----"},
        {"2024-13-30T12:00:00.000Z", "----"},
    };

    for (const auto& c : cases)
        EXPECT_EQ (xTV200_ui::TweetItemComponent::formatDate (c.createdAt), c.shown) << c.createdAt;
}

TEST_F (TwitterContentsTest, RowsGrowWithTheirTextAndNeverShrinkBelowTheirPicture)
{
    auto shortTweet = makeTweet (1, 5);
    auto longTweet = makeTweet (2, 5);
    longTweet.setText (juce::String::repeatedString ("a long line of words ", 30) + "[FAC:005]");

    // 72 is the floor a short tweet gets, and a narrower width wraps the long text onto more
    // lines, so it must measure taller.
    EXPECT_EQ (xTV200_ui::TweetItemComponent::measureHeight (shortTweet, 550), 72);
    EXPECT_GT (xTV200_ui::TweetItemComponent::measureHeight (longTweet, 550), 100);
    EXPECT_GT (xTV200_ui::TweetItemComponent::measureHeight (longTweet, 300),
               xTV200_ui::TweetItemComponent::measureHeight (longTweet, 550));

    xTV200_ui::TweetItemComponent row ({"http://web.example", ownUserId, nullptr, nullptr});
    row.setSize (550, 72);
    // setTweet resizes the row from 72 to the height measured at its own width of 550.
    row.setTweet (longTweet);
    EXPECT_EQ (row.getHeight(), xTV200_ui::TweetItemComponent::measureHeight (longTweet, 550));
}

// Keeps each link click as its index and full URL, in order, so a test can compare the whole
// sequence.
class RecordingLinkListener final : public xTV200_ui::TweetTextDisplayListener
{
public:
    void linkClicked (int urlIndex, const juce::String& url) override { clicks.push_back ({urlIndex, url}); }
    std::vector<std::pair<int, juce::String>> clicks;
};

/** "Hear https://t.co/ab and https://t.co/cd [FAC:005]" with a third short URL that the
    text does not hold. */
twitter::Tweet makeLinkedTweet()
{
    auto tweet = TwitterPageFixture::makeTweet (1, 5);
    tweet.setText ("Hear https://t.co/ab and https://t.co/cd [FAC:005]");
    tweet.addUrl ("https://one.example/a", "https://t.co/ab");
    tweet.addUrl ("https://two.example/b", "https://t.co/cd");
    // This third URL's short form is not in the text, so it must mark no characters and never be
    // opened.
    tweet.addUrl ("https://three.example/c", "https://t.co/zz");
    return tweet;
}

TEST_F (TwitterContentsTest, EachShortUrlMarksItsFirstAppearance)
{
    const auto map = xTV200_ui::TweetTextDisplayComponent::makeLinkMap (makeLinkedTweet());
    const juce::String text ("Hear https://t.co/ab and https://t.co/cd [FAC:005]");
    // The map holds one entry for each character of the text: the index of the URL there, or -1.
    ASSERT_EQ (map.size(), static_cast<size_t> (text.length()));

    for (int i = 0; i < text.length(); ++i)
    {
        // "Hear " takes 5 characters, so the 15-character short URL fills 5 to 19; " and " fills
        // 20 to 24, and the second URL 25 to 39.
        const auto expected = i >= 5 && i < 20 ? 0 : i >= 25 && i < 40 ? 1 : -1;
        EXPECT_EQ (map[static_cast<size_t> (i)], expected) << i;
    }
}

TEST_F (TwitterContentsTest, APressAndReleaseOnOneLinkOpensItAndNothingElseDoes)
{
    // Characters 5-19 are the first link, 25-39 the second, 2 and 22 plain.
    struct Case
    {
        const char* name;
        int pressed, released;
        std::vector<std::pair<int, juce::String>> opened;
    };
    const Case cases[]{
        {"click on the second link", 30, 30, {{1, "https://two.example/b"}}},
        {"press and release apart on one link", 6, 18, {{0, "https://one.example/a"}}},
        {"click on plain text", 2, 2, {}},
        {"from a link to plain text", 8, 22, {}},
        {"from plain text to a link", 22, 8, {}},
        {"from one link to the other", 8, 30, {}},
        {"from a link to past the end of the line", 8, -1, {}},
    };

    for (const auto& c : cases)
    {
        xTV200_ui::TweetTextDisplayComponent text;
        RecordingLinkListener listener;
        text.setListener (&listener);
        text.setSize (500, 40);
        text.setTweet (makeLinkedTweet());

        const auto& layout = text.getLayout();
        // A negative index stands for a point at x 490, past the text's last character on its
        // first line in the 500-wide component.
        const auto at = [&layout] (int index)
        {
            return index < 0 ? juce::Point<float> (490.0f, layout.getCharacterBounds (0).getCentreY())
                             : layout.getCharacterBounds (index).getCentre();
        };
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        const auto down = at (c.pressed);
        const auto up = at (c.released);
        text.mouseDown ({source, down, {}, 1.0f, 0, 0, 0, 0, &text, &text, now, down, now, 1, false});
        // The release is flagged as dragged in every case, so whether a link opens rests only on
        // where press and release fall.
        text.mouseUp ({source, up, {}, 1.0f, 0, 0, 0, 0, &text, &text, now, down, now, 1, true});

        EXPECT_EQ (listener.clicks, c.opened) << c.name;
    }
}

TEST_F (TwitterContentsTest, AClickedLinkBecomesTheBrowsersAddress)
{
    auto tweet = makeLinkedTweet();
    writeLog ({tweet});
    makeContents();

    auto* row = contents->getRowComponent (0);
    ASSERT_NE (row, nullptr);
    auto* text = dynamic_cast<xTV200_ui::TweetTextDisplayComponent*> (row->getChildComponent (4));
    ASSERT_NE (text, nullptr);

    // Character 8 lies in the first link, so its full URL, not its short form, goes to the
    // browser's address model.
    clickCharacter (*text, 8);
    EXPECT_EQ (xTV200_twitter::TwitterBrowserUrlModel::getInstance()->getUrl(), "https://one.example/a");
}
} // namespace
