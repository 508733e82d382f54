#pragma once

#include <juce_core/juce_core.h>

namespace twitter
{
/** Which form of the service's REST API the client speaks. */
enum class TwitterDialect
{
    v2,  ///< today's service: the v2 requests, OAuth 1.0a user context
    v1_1 ///< the older requests and replies, for services that still speak them
};

/** Where the client finds the service and which application keys it signs
    with. A plain record: reading it from the preferences and the secret
    files is the client's business.

    The consumer secret is a secret: never print or log this record whole.
*/
struct TwitterServiceSettings final
{
    static constexpr const char* defaultApiBaseUrl = "https://api.x.com";
    static constexpr const char* defaultWebBaseUrl = "https://x.com";

    juce::String apiBaseUrl{defaultApiBaseUrl};
    TwitterDialect dialect = TwitterDialect::v2;
    juce::String webBaseUrl{defaultWebBaseUrl};
    juce::String consumerKey;
    juce::String consumerSecret;

    /** A PEM file of the certificate authorities to trust; empty for the system's. */
    juce::String caFile;

    /** True when both application keys have been entered. */
    bool hasConsumerKeys() const;

    /** The dialect's name as the preferences and the tool's options spell it: "v2" or "v1.1". */
    static juce::String getDialectName (TwitterDialect dialect);

    /** Reads a dialect's name; false (and the dialect untouched) for any other text. */
    static bool parseDialectName (const juce::String& name, TwitterDialect& dialect);
};
} // namespace twitter
