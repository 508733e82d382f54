#pragma once

#include "twitter/emulator/EmulatorRouter.h"

namespace twitter
{
/** The account check in both dialects: v2 GET /2/users/me and v1.1
    GET /1.1/account/verify_credentials.json, answering for the user of the
    access token the request is signed with. */
class EmulatorAccountEndpoints final
{
public:
    static void addRoutes (EmulatorRouter& router);
};
} // namespace twitter
