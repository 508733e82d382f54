#pragma once

#include <juce_core/juce_core.h>

namespace twitter
{
class TwitterProfileImageDecoder;
}

namespace xTV200_ui
{
class TweetActionListener;

/** What every row of a tweet list shares: where the service's web pages
    are, whose tweets are the user's own, the pictures and who acts on the
    buttons. Pointers are not owned; null ones are left out. */
struct TweetRowSettings
{
    juce::String webBaseUrl;
    juce::String ownUserId;
    twitter::TwitterProfileImageDecoder* pictures = nullptr;
    TweetActionListener* actions = nullptr;
};
} // namespace xTV200_ui
