#pragma once

namespace xTV200_ui
{
class TweetListRefresherObserver
{
public:
    /** The tweet log changed outside a search; called on the message thread. */
    virtual void refreshTweetList() = 0;
    virtual ~TweetListRefresherObserver() = default;
};
} // namespace xTV200_ui
