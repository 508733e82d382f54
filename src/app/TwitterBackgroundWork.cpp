#include "app/TwitterBackgroundWork.h"

#include "twitter/TwitterClient.h"

namespace xTV200_application
{
void TwitterBackgroundWork::startIfAuthorized()
{
    if (! twitter::TwitterClient::getInstance()->hasAccessToken())
        return;

    startSearch();
    // NOT YET CONNECTED: the configuration fetch starts here once it exists.
}

void TwitterBackgroundWork::startSearch()
{
    // NOT YET CONNECTED: the tweet searcher's start goes here once it exists.
}
} // namespace xTV200_application
