#pragma once

#include "twitter/emulator/EmulatedTweetStore.h"
#include "twitter/emulator/EmulatorRouter.h"

namespace twitter
{
/** The tweet routes of both dialects: search (EmulatorSearchEndpoints),
    post, retweet, delete, and the older dialect's configuration. All need an
    access token; what they do is done as the token's user. */
class EmulatorTweetEndpoints final
{
public:
    /** The store must outlive the router. */
    static void addRoutes (EmulatorRouter& router, EmulatedTweetStore& store);

private:
    static void addV1Routes (EmulatorRouter& router, EmulatedTweetStore& store);
    static void addV2Routes (EmulatorRouter& router, EmulatedTweetStore& store);
};
} // namespace twitter
