#include "ui/ProgramListSharingSource.h"

#include "data/DataCenter.h"
#include "sharing/NewPresetTweetHolder.h"
#include "twitter/TwitterClient.h"

namespace xTV200_ui
{
ProgramListSharingSource::ProgramListSharingSource (std::function<void()> changeCallback)
    : onChange (std::move (changeCallback))
    , newTweets (xTV200_data::DataCenter::getInstance()->getPresets(),
                 *xTV200_twitter::NewPresetTweetHolder::getInstance())
{
    twitter::TwitterClient::getInstance()->addObserver (this);
    xTV200_twitter::NewPresetTweetHolder::getInstance()->addObserver (this);
}

ProgramListSharingSource::~ProgramListSharingSource()
{
    if (auto* client = twitter::TwitterClient::getInstanceWithoutCreating())
        client->removeObserver (this);

    if (auto* counts = xTV200_twitter::NewPresetTweetHolder::getInstanceWithoutCreating())
        counts->removeObserver (this);
}

void ProgramListSharingSource::changed() const
{
    if (onChange)
        onChange();
}
} // namespace xTV200_ui
