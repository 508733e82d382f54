#pragma once

#include "twitter/emulator/EmulatedTweetStore.h"
#include "twitter/emulator/EmulatorRouter.h"

namespace twitter
{
/** The tweet search of both dialects: v2 GET /2/tweets/search/recent
    (query, max_results 10 to 100, older pages by until_id or next_token)
    and v1.1 GET /1.1/search/tweets.json (q, count up to 100, older pages by
    the inclusive max_id). See EmulatedTweetStore for how a query matches. */
class EmulatorSearchEndpoints final
{
public:
    /** The store must outlive the router. */
    static void addRoutes (EmulatorRouter& router, const EmulatedTweetStore& store);
};
} // namespace twitter
