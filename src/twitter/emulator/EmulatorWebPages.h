#pragma once

#include "twitter/emulator/EmulatorRouter.h"
#include "twitter/emulator/EmulatorTokenStore.h"

namespace twitter
{
/** What the emulated service serves on its web base: the authorize page
    (GET /oauth/authorize?oauth_token=… with an "Authorize app" button that
    posts back to the same path, answered by the page with the PIN), the
    users' pages (/SCREEN_NAME) and their profile pictures (PNG). */
class EmulatorWebPages final
{
public:
    /** Adds the routes; tokens must outlive the router. */
    static void addRoutes (EmulatorRouter& router, EmulatorTokenStore& tokens);

    /** Text made safe inside HTML elements and quoted attributes. */
    static std::string escape (const std::string& text);
};
} // namespace twitter
