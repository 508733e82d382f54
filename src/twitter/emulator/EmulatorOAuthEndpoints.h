#pragma once

#include "twitter/emulator/EmulatorRouter.h"
#include "twitter/emulator/EmulatorTokenStore.h"

namespace twitter
{
/** The token requests of the PIN flow: POST /oauth/request_token (signed with
    the application's keys and an oauth_callback) and POST /oauth/access_token
    (signed with the authorized request token and its verifier). */
class EmulatorOAuthEndpoints final
{
public:
    /** Adds the routes; tokens must outlive the router. */
    static void addRoutes (EmulatorRouter& router, EmulatorTokenStore& tokens);
};
} // namespace twitter
