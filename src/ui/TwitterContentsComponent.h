#pragma once

#include "data/CurrentProgramDataObserver.h"
#include "sharing/TweetSearcherListener.h"
#include "sharing/TwitterBrowserUrlModelListener.h"
#include "twitter/Tweet.h"
#include "twitter/gui/TwitterProfileImageDecoder.h"
#include "ui/TweetRowSettings.h"
#include "ui/TwitterBrowserComponent.h"
#include "ui/state/RightPanePageModelObserver.h"
#include "ui/state/TweetListRefresherObserver.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace xTV200_ui
{
class TweetActionListener;
class TweetItemComponent;

/** The Twitter page of an authorized account: the tweets of the tweet log
    about the program selected, newest first, the browser their links open
    in above them, and under them the search's status and "Update Tweets".
    Each one made starts a search.

    The list follows the selection at once, without a search, and while the
    page is shown the program's new-tweet count goes back to zero. Message
    thread.
*/
class TwitterContentsComponent final : public juce::Component,
                                       private xTV200_twitter::TweetSearcherListener,
                                       private xTV200_data::CurrentProgramDataObserver,
                                       private xTV200_twitter::TwitterBrowserUrlModelListener,
                                       private TweetListRefresherObserver,
                                       private RightPanePageModelObserver
{
public:
    /** actions acts on the rows' Retweet and Delete buttons. */
    explicit TwitterContentsComponent (std::unique_ptr<TweetActionListener> actions);
    ~TwitterContentsComponent() override;

    /** The tweets listed, in the order shown. */
    juce::Array<twitter::Tweet> getListedTweets() const;

    juce::TreeView& getTree() noexcept { return tree; }
    TwitterBrowserComponent& getBrowser() noexcept { return browser; }
    juce::Button& getRefreshButton() noexcept { return refreshButton; }

    /** The status line's text while it shows a failed search; empty otherwise. */
    juce::String getStatusText() const { return status.isVisible() ? status.getText() : juce::String(); }

    /** The row component of the listed tweet at index, when it is on screen. */
    TweetItemComponent* getRowComponent (int index) const;

    void resized() override;

private:
    class RootItem;

    void fillTree();
    void resetNewTweetCount();
    void setLayout (bool showingPage);

    void updateStatus();
    void refreshClicked();

    void tweetSearchStateChanged() override;
    void currentProgramChanged() override;
    void urlChanged (const juce::String& url) override;
    void refreshTweetList() override;
    void pageChanged() override;

    std::unique_ptr<TweetActionListener> actionListener;
    twitter::TwitterProfileImageDecoder pictures;
    TweetRowSettings rowSettings;

    juce::StretchableLayoutManager layout;
    TwitterBrowserComponent browser;
    juce::StretchableLayoutResizerBar resizerBar{&layout, 1, false};
    juce::TreeView tree{"new treeview"};
    std::unique_ptr<RootItem> root;
    juce::Label status{"new label"};
    juce::ImageButton refreshButton{"new button"};
    int filledWidth = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwitterContentsComponent)
};
} // namespace xTV200_ui
