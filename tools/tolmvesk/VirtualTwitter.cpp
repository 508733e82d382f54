#include "tolmvesk/VirtualTwitter.h"

#include "twitter/emulator/EmulatedUserTable.h"

namespace tolmvesk
{
VirtualTwitter VirtualTwitter::start (const twitter::TwitterServiceSettings& given, std::string& error,
                                      const twitter::TwitterEmulatorFaults& faults)
{
    twitter::TwitterEmulatorOptions options;
    options.faults = faults;

    VirtualTwitter result;
    result.emulator = std::make_unique<twitter::TwitterEmulator> (options);

    if (! result.emulator->start (error))
    {
        result.emulator.reset();
        return result;
    }

    result.settings = given;
    result.settings.apiBaseUrl = result.emulator->getApiBaseUrl();
    result.settings.webBaseUrl = result.emulator->getWebBaseUrl();
    result.settings.consumerKey = result.emulator->getConsumerKey();
    result.settings.consumerSecret = result.emulator->getConsumerSecret();
    result.settings.caFile = {};

    // The PIN flow done in-process: the emulated musician authorizes at once.
    const auto& musician = twitter::EmulatedUserTable::getMusician();
    auto& tokens = result.emulator->getTokens();
    const auto requestToken = tokens.issueRequestToken ("oob");
    const auto pin = tokens.authorize (requestToken.key);
    const auto accessToken = tokens.exchange (requestToken.key, pin.value_or (std::string()), musician.id);

    if (accessToken.has_value())
    {
        result.accessTokenKey = accessToken->key;
        result.accessTokenSecret = accessToken->secret;
        result.userId = musician.id;
        result.screenName = musician.screenName;
    }

    return result;
}
} // namespace tolmvesk
