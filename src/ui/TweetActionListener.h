#pragma once

#include "twitter/Tweet.h"

namespace xTV200_ui
{
/** What a tweet row's Retweet and Delete buttons ask for. */
class TweetActionListener
{
public:
    virtual ~TweetActionListener() = default;

    virtual void retweetRequested (const twitter::Tweet& tweet) = 0;
    virtual void deleteRequested (const twitter::Tweet& tweet) = 0;
};
} // namespace xTV200_ui
