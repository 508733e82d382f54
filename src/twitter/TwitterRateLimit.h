#pragma once

#include "twitter/HttpResponse.h"

#include <juce_core/juce_core.h>

namespace twitter
{
/** Reads a rate-limited reply: HTTP 429, whose "x-rate-limit-reset" header
    holds the time (seconds since 1970, UTC) from which the service takes
    requests again. For the error message of the task that got it.
*/
class TwitterRateLimit final
{
public:
    /** True for a completed transfer answered with HTTP 429. */
    static bool isRateLimited (const HttpResponse& response);

    /** When a rate-limited reply says the user may try again; false (and
        resetTime untouched) when the reply is not rate-limited or its header
        is missing or not a plausible time. */
    static bool getResetTime (const HttpResponse& response, juce::Time& resetTime);

    /** That time as local time text, "YYYY-MM-DD HH:MM:SS"; empty when not known. */
    static juce::String getResetTimeText (const HttpResponse& response);

private:
    TwitterRateLimit() = delete;
};
} // namespace twitter
