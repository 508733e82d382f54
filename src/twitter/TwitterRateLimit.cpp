#include "twitter/TwitterRateLimit.h"

namespace twitter
{
namespace
{
constexpr long tooManyRequests = 429;

// Later than any reset the service could name, and small enough that the
// milliseconds stay far inside 64 bits.
constexpr juce::int64 latestPlausibleSeconds = juce::int64 (1) << 40;
} // namespace

bool TwitterRateLimit::isRateLimited (const HttpResponse& response)
{
    return response.isComplete() && response.status == tooManyRequests;
}

bool TwitterRateLimit::getResetTime (const HttpResponse& response, juce::Time& resetTime)
{
    if (! isRateLimited (response))
        return false;

    const auto text = juce::String (response.getHeader ("x-rate-limit-reset")).trim();

    if (text.isEmpty() || text.length() > 13 || ! text.containsOnly ("0123456789"))
        return false;

    const auto seconds = text.getLargeIntValue();

    if (seconds <= 0 || seconds > latestPlausibleSeconds)
        return false;

    resetTime = juce::Time (seconds * 1000);
    return true;
}

juce::String TwitterRateLimit::getResetTimeText (const HttpResponse& response)
{
    juce::Time resetTime;

    if (! getResetTime (response, resetTime))
        return {};

    return resetTime.formatted ("%Y-%m-%d %H:%M:%S");
}
} // namespace twitter
