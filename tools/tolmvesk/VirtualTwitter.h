#pragma once

#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/TwitterServiceSettings.h"

#include <memory>

namespace tolmvesk
{
/** The emulated Twitter service a twitter command runs against when given
    --virtual-twitter: started in this process on 127.0.0.1 and a port the
    system picks, for as long as the command runs. */
struct VirtualTwitter final
{
    std::unique_ptr<twitter::TwitterEmulator> emulator;

    /** The given settings pointed at the emulator: its API and web base URLs
        and consumer keys, no CA file; the dialect is kept. */
    twitter::TwitterServiceSettings settings;

    /** An access token for the emulated musician, as the PIN flow would give. */
    std::string accessTokenKey, accessTokenSecret, userId, screenName;

    /** The option's name, taken by each twitter command that talks to the service. */
    static constexpr const char* optionName = "--virtual-twitter";

    /** Starts the emulated service; emulator is null, with the reason in
        error, when it could not. */
    static VirtualTwitter start (const twitter::TwitterServiceSettings& given, std::string& error,
                                 const twitter::TwitterEmulatorFaults& faults = {});
};
} // namespace tolmvesk
