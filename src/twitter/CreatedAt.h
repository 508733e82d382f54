#pragma once

#include <juce_core/juce_core.h>

namespace twitter
{
/** The time a tweet's "created_at" text names, in either of the service's
    forms: "Wed Aug 27 13:08:45 +0000 2008" (API 1.1) or ISO 8601 such as
    "2008-08-27T13:08:45.000Z" (API 2), whose fraction and offset may be left
    out (no offset is UTC). A zone or offset other than UTC is taken away from
    the clock time written (+0900 is nine hours ahead of UTC).

    Text of neither form, or with a field out of its range (year 1 to 9999,
    day 1 to 31, hours to 23, minutes to 59, seconds to 60), gives the fallback
    time, 1 January 1980, 00:00:00 local time.
*/
juce::Time parseCreatedAt (const juce::String& date);

/** 1 January 1980, 00:00:00 local time: what a date that cannot be read gives. */
juce::Time getCreatedAtFallbackTime();
} // namespace twitter
