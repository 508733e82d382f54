#pragma once

namespace xTV200_twitter
{
/** Told, on the message thread, that a search has ended or failed. */
class TweetSearcherListener
{
public:
    virtual ~TweetSearcherListener() = default;

    virtual void tweetSearchStateChanged() = 0;
};
} // namespace xTV200_twitter
