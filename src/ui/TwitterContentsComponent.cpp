/*
 * Lists the stocked tweets tied to the current program's preset, with the shared browser above
 * them and a status line and refresh button below, split by a StretchableLayoutManager and a
 * draggable bar. fillTree rebuilds every row: it finds the preset prefix and program index, asks
 * PresetTweetRelationHolder for log positions, reads each tweet from TweetStocker and measures its
 * height at the tree's width. Search state, program changes, browser addresses, explicit refresh
 * requests and right-pane page switches arrive through five observer interfaces registered in the
 * constructor and removed in the destructor. A change of tree width refills the rows, because
 * their heights depend on it.
 */
#include "ui/TwitterContentsComponent.h"

#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "base/LocalizedText.h"
#include "data/CurrentPresetProgram.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetSearcher.h"
#include "sharing/TweetStocker.h"
#include "sharing/TwitterBrowserUrlModel.h"
#include "twitter/TwitterServiceSettings.h"
#include "ui/PictureButton.h"
#include "ui/TweetActionListener.h"
#include "ui/TweetContentItem.h"
#include "ui/TweetItemComponent.h"
#include "ui/state/RightPanePageModel.h"
#include "ui/state/TweetListRefresher.h"

#include <TolmVESKPictures.h>

#include <optional>

namespace xTV200_ui
{
namespace
{
// The key a preset program's tweets are kept under: the preset's prefix and the program's index
// within it, which defaults to -1.
struct PresetProgram
{
    juce::String prefix;
    int programIndex = -1;
};

/** The preset program the current program is, or came from; none when it
    came from no preset (or its preset has no prefix to find tweets by). */
std::optional<PresetProgram> findCurrentPresetProgram()
{
    // CurrentPresetProgram::find matches the current program data against the DataCenter's
    // presets.
    const auto program =
        xTV200_data::CurrentPresetProgram::find (*xTV200_data::CurrentProgramData::getInstance(),
                                                 xTV200_data::DataCenter::getInstance()->getPresets());

    if (! program.found || program.prefix.isEmpty())
        return std::nullopt;

    return PresetProgram{program.prefix, program.programIndex};
}

// Gathers what every row needs: the web base with trailing slashes stripped, the service's default
// base when the preference is empty, the user's ID, the picture decoder and the action listener.
TweetRowSettings readRowSettings (twitter::TwitterProfileImageDecoder& pictures, TweetActionListener* actions)
{
    const auto& preferences = *xTV200_preferences::PreferencesData::getInstance();
    auto webBase = preferences.getString (xTV200_preferences::PreferenceKeys::TwitterWebBaseUrl).trimCharactersAtEnd ("/");

    if (webBase.isEmpty())
        webBase = twitter::TwitterServiceSettings::defaultWebBaseUrl;

    return {webBase, preferences.getString (xTV200_preferences::PreferenceKeys::TwitterUserID), &pictures, actions};
}
} // namespace

class TwitterContentsComponent::RootItem final : public juce::TreeViewItem
{
public:
    bool mightContainSubItems() override { return true; }
    bool canBeSelected() const override { return false; }
};

// actionListener and pictures are declared before rowSettings, so both exist when rowSettings
// takes pointers to them here.
TwitterContentsComponent::TwitterContentsComponent (std::unique_ptr<TweetActionListener> actions)
    : juce::Component ("Twitter contents")
    , actionListener (std::move (actions))
    , rowSettings (readRowSettings (pictures, actionListener.get()))
    , root (std::make_unique<RootItem>())
{
    addAndMakeVisible (browser);
    resizerBar.setName ("new component");
    addAndMakeVisible (resizerBar);

    // root stays owned by this component, not the tree; the destructor detaches it first, because
    // root is destroyed before tree.
    tree.setRootItem (root.get());
    tree.setRootItemVisible (false);
    tree.setOpenCloseButtonsVisible (false);
    tree.setIndentSize (0);
    tree.setDefaultOpenness (true);
    tree.setColour (juce::TreeView::backgroundColourId, juce::Colour (0xfff2e7d2));
    tree.setColour (juce::TreeView::linesColourId, juce::Colours::transparentBlack);
    addAndMakeVisible (tree);

    status.setFont (juce::Font (12.0f));
    status.setJustificationType (juce::Justification::centredLeft);
    status.setColour (juce::Label::textColourId, juce::Colour (0xc9000000));
    addChildComponent (status);

    PictureButton::setPicture (refreshButton, TolmVESKPictures::Refresh_png, TolmVESKPictures::Refresh_pngSize);
    refreshButton.setTooltip (getLocalizedText ("TooltipTwitterRefreshTweets"));
    refreshButton.onClick = [this] { refreshClicked(); };
    // Disabled while a search runs; tweetSearchStateChanged enables it again.
    refreshButton.setEnabled (! xTV200_twitter::TweetSearcher::getInstance()->isSearching());
    addAndMakeVisible (refreshButton);
    updateStatus();

    // The split is chosen before setSize, so the resize that setSize causes already divides the
    // area for a page or for none.
    setLayout (xTV200_twitter::TwitterBrowserUrlModel::getInstance()->getUrl().isNotEmpty());
    setSize (600, 400);
    // Fills the rows even when resized found the width already recorded and skipped fillTree.
    fillTree();

    xTV200_twitter::TweetSearcher::getInstance()->addObserver (this);
    xTV200_data::CurrentProgramData::getInstance()->addObserver (this);
    xTV200_twitter::TwitterBrowserUrlModel::getInstance()->addObserver (this);
    TweetListRefresher::getInstance()->addObserver (this);
    RightPanePageModel::getInstance()->addObserver (this);

    // The button is disabled only when startSearch reports that a search began.
    if (xTV200_twitter::TweetSearcher::getInstance()->startSearch())
        refreshButton.setEnabled (false);

    // A page left open by an earlier contents is shown again.
    if (const auto& url = xTV200_twitter::TwitterBrowserUrlModel::getInstance()->getUrl(); url.isNotEmpty())
        browser.showUrl (url);
}

// Each observer is removed through getInstanceWithoutCreating, so no singleton is created just to
// take this component off it.
TwitterContentsComponent::~TwitterContentsComponent()
{
    if (auto* model = RightPanePageModel::getInstanceWithoutCreating())
        model->removeObserver (this);
    if (auto* refresher = TweetListRefresher::getInstanceWithoutCreating())
        refresher->removeObserver (this);
    if (auto* urls = xTV200_twitter::TwitterBrowserUrlModel::getInstanceWithoutCreating())
        urls->removeObserver (this);
    if (auto* current = xTV200_data::CurrentProgramData::getInstanceWithoutCreating())
        current->removeObserver (this);
    if (auto* searcher = xTV200_twitter::TweetSearcher::getInstanceWithoutCreating())
        searcher->removeObserver (this);

    tree.setRootItem (nullptr);
}

juce::Array<twitter::Tweet> TwitterContentsComponent::getListedTweets() const
{
    juce::Array<twitter::Tweet> listed;

    // Sub-items that are not TweetContentItem rows are skipped.
    for (int i = 0; i < root->getNumSubItems(); ++i)
        if (auto* item = dynamic_cast<TweetContentItem*> (root->getSubItem (i)))
            listed.add (item->getTweet());

    return listed;
}

TweetItemComponent* TwitterContentsComponent::getRowComponent (int index) const
{
    // An index out of range, or a row with no component on screen, gives nullptr.
    auto* item = index >= 0 && index < root->getNumSubItems() ? root->getSubItem (index) : nullptr;
    auto* shown = item != nullptr ? tree.getItemComponent (item) : nullptr;

    if (shown == nullptr)
        return nullptr;

    // The tree holds each row in a component of its own.
    if (auto* row = dynamic_cast<TweetItemComponent*> (shown))
        return row;

    for (auto* child : shown->getChildren())
        if (auto* row = dynamic_cast<TweetItemComponent*> (child))
            return row;

    return nullptr;
}

void TwitterContentsComponent::fillTree()
{
    root->clearSubItems();
    // The width is recorded before the early return, so a program without a preset still keeps
    // resized from refilling at this same width.
    filledWidth = tree.getWidth();
    const auto found = findCurrentPresetProgram();

    if (! found)
        return;

    const auto& log = *xTV200_twitter::TweetStocker::getInstance();
    const auto positions = xTV200_twitter::PresetTweetRelationHolder::getInstance()->getTweetPositions (
        found->prefix, found->programIndex);
    // Rows are measured at the tree's width less the scrollbar, never under 200: with an 8-pixel
    // scrollbar a 600-wide tree measures at 592, and a 150-wide one at 200.
    const auto rowWidth = juce::jmax (200, tree.getWidth() - tree.getViewport()->getScrollBarThickness());

    // Positions are walked from last to first, so rows appear in the reverse of the relation
    // holder's order.
    for (int i = positions.size(); --i >= 0;)
    {
        const auto tweet = log.getTweet (positions[i]);

        // A position whose tweet comes back without an id adds no row.
        if (tweet.getId().isNotEmpty())
            root->addSubItem (new TweetContentItem (tweet, TweetItemComponent::measureHeight (tweet, rowWidth),
                                                    rowSettings));
    }

    // Each refill also clears the program's new-tweet count when the web page is showing.
    resetNewTweetCount();
}

void TwitterContentsComponent::resetNewTweetCount()
{
    // Counts are left alone unless the right pane shows the web page.
    if (RightPanePageModel::getInstance()->getPage() != RightPanePageModel::webPage)
        return;

    if (const auto found = findCurrentPresetProgram())
    {
        auto& counts = *xTV200_twitter::NewPresetTweetHolder::getInstance();

        // Observers are notified only when a count that was not zero is cleared.
        if (counts.getCount (found->prefix, found->programIndex) != 0)
        {
            counts.resetCount (found->prefix, found->programIndex);
            counts.notifyObservers();
        }
    }
}

void TwitterContentsComponent::setLayout (bool showingPage)
{
    // Item 0 is the browser, 1 the 5-pixel bar, 2 the tree; negative values are proportions of the
    // whole, so a shown page prefers 85 to 15 percent and no page an even split, with minimums of
    // 28 and 20 pixels.
    layout.clearAllItems();

    if (showingPage)
    {
        layout.setItemLayout (0, 28, -1.0, -0.85);
        layout.setItemLayout (1, 5, 5, 5);
        layout.setItemLayout (2, 20, -1.0, -0.15);
    }
    else
    {
        layout.setItemLayout (0, 28, -1.0, -0.5);
        layout.setItemLayout (1, 5, 5, 5);
        layout.setItemLayout (2, 20, -1.0, -0.5);
    }

    resized();
}

void TwitterContentsComponent::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    juce::Component* items[] = {&browser, &resizerBar, &tree};
    // The bottom 37 pixels hold the status line and refresh button; at a height of 400 the stack
    // gets 363 and both sit at y 369.
    layout.layOutComponents (items, 3, 0, 0, w, h - 37, true, true);
    status.setBounds (10, h - 31, w - 62, 24);
    refreshButton.setBounds (w - 42, h - 31, 32, 24);

    // Row heights depend on the width the texts wrap in.
    if (tree.getWidth() != filledWidth && root != nullptr)
        fillTree();
}

void TwitterContentsComponent::updateStatus()
{
    const auto& searcher = *xTV200_twitter::TweetSearcher::getInstance();

    // The status shows only while the searcher reports an error, as the localized text with the
    // error code and message in parentheses.
    if (! searcher.hasError())
    {
        status.setVisible (false);
        return;
    }

    status.setText (getLocalizedText ("TwitterFailedToUpdateTweetList") + " (" +
                        juce::String (searcher.getErrorCode()) + ": " + searcher.getErrorMessage() + ")",
                    juce::dontSendNotification);
    status.setVisible (true);
}

void TwitterContentsComponent::refreshClicked()
{
    auto& searcher = *xTV200_twitter::TweetSearcher::getInstance();

    // A click during a search does nothing; the old error is hidden before a new search starts.
    if (searcher.isSearching())
        return;

    status.setVisible (false);

    if (searcher.startSearch())
        refreshButton.setEnabled (false);
}

void TwitterContentsComponent::tweetSearchStateChanged()
{
    // Every change of search state rebuilds the list from the stock and resets the button and
    // status to match.
    fillTree();
    refreshButton.setEnabled (! xTV200_twitter::TweetSearcher::getInstance()->isSearching());
    updateStatus();
}

void TwitterContentsComponent::currentProgramChanged()
{
    fillTree();
}

void TwitterContentsComponent::urlChanged (const juce::String& url)
{
    // An empty address returns the split to even and ends the engine.
    setLayout (url.isNotEmpty());

    if (url.isEmpty())
        browser.showBlank();
    else
        browser.showUrl (url);
}

void TwitterContentsComponent::refreshTweetList()
{
    fillTree();
}

void TwitterContentsComponent::pageChanged()
{
    // Coming back to the web page clears the count; leaving it while a page is open empties the
    // shared address model whose changes arrive in urlChanged.
    if (RightPanePageModel::getInstance()->getPage() == RightPanePageModel::webPage)
        resetNewTweetCount();
    else if (browser.hasPage())
        xTV200_twitter::TwitterBrowserUrlModel::getInstance()->setUrl ({});
}
} // namespace xTV200_ui
