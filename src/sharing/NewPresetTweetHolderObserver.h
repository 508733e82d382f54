#pragma once

namespace xTV200_twitter
{
/** Told, on the message thread, that a new-tweet count changed. */
class NewPresetTweetHolderObserver
{
public:
    virtual ~NewPresetTweetHolderObserver() = default;

    virtual void newPresetTweetsChanged() = 0;
};
} // namespace xTV200_twitter
