#include "sharing/TwitterBrowserUrlModel.h"

#include "data/CurrentProgramData.h"

namespace xTV200_twitter
{
TwitterBrowserUrlModel::TwitterBrowserUrlModel()
{
    xTV200_data::CurrentProgramData::getInstance()->addObserver (this);
}

TwitterBrowserUrlModel::~TwitterBrowserUrlModel()
{
    if (auto* current = xTV200_data::CurrentProgramData::getInstanceWithoutCreating())
        current->removeObserver (this);
}

void TwitterBrowserUrlModel::setUrl (const juce::String& newUrl)
{
    url = newUrl;
    triggerAsyncUpdate();
}

void TwitterBrowserUrlModel::currentProgramChanged()
{
    if (url.isNotEmpty())
        setUrl ({});
}

void TwitterBrowserUrlModel::handleAsyncUpdate()
{
    const auto shown = url;
    callObservers ([&shown] (TwitterBrowserUrlModelListener& observer) { observer.urlChanged (shown); });
}
} // namespace xTV200_twitter
