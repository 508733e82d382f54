// The creation dates of both API dialects, and what text that is not a date gives.

#include "twitter/CreatedAt.h"

#include <gtest/gtest.h>

namespace
{
struct DateCase
{
    const char* name;
    const char* text;
    // UTC fields, or year 0 for the fallback time.
    int year, month, day, hours, minutes, seconds, milliseconds;
};

class ParseCreatedAt : public ::testing::TestWithParam<DateCase>
{
};

TEST_P (ParseCreatedAt, GivesTheTimeWritten)
{
    const auto& date = GetParam();
    const auto expected = date.year == 0 ? juce::Time (1980, 0, 1, 0, 0, 0, 0, true)
                                         : juce::Time (date.year, date.month, date.day, date.hours,
                                                       date.minutes, date.seconds, date.milliseconds, false);

    EXPECT_EQ (twitter::parseCreatedAt (date.text).toMilliseconds(), expected.toMilliseconds())
        << twitter::parseCreatedAt (date.text).toISO8601 (true);
}

INSTANTIATE_TEST_SUITE_P (
    Dates, ParseCreatedAt,
    ::testing::Values (
        // The form of API 1.1.
        DateCase{"Classic", "Sat Mar 30 01:02:03 +0000 2013", 2013, 2, 30, 1, 2, 3, 0},
        DateCase{"ClassicOfTheService", "Wed Aug 27 13:08:45 +0000 2008", 2008, 7, 27, 13, 8, 45, 0},
        DateCase{"ClassicMonthInAnyCase", "mon DEC 31 23:59:59 +0000 2012", 2012, 11, 31, 23, 59, 59, 0},
        DateCase{"ClassicUnknownMonthIsJanuary", "Sat Foo 30 01:02:03 +0000 2013", 2013, 0, 30, 1, 2, 3, 0},
        DateCase{"ClassicZoneAhead", "Sat Mar 30 10:02:03 +0900 2013", 2013, 2, 30, 1, 2, 3, 0},
        DateCase{"ClassicZoneBehind", "Fri Mar 29 20:32:03 -0430 2013", 2013, 2, 30, 1, 2, 3, 0},
        DateCase{"ClassicExtraSpaces", "  Sat   Mar 30 01:02:03 +0000 2013  ", 2013, 2, 30, 1, 2, 3, 0},
        // The form of API 2 (ISO 8601).
        DateCase{"Iso", "2013-03-30T01:02:03.000Z", 2013, 2, 30, 1, 2, 3, 0},
        DateCase{"IsoMilliseconds", "2026-12-13T08:31:49.250Z", 2026, 11, 13, 8, 31, 49, 250},
        DateCase{"IsoWithoutFraction", "2013-03-30T01:02:03Z", 2013, 2, 30, 1, 2, 3, 0},
        DateCase{"IsoOffset", "2013-03-30T10:02:03+09:00", 2013, 2, 30, 1, 2, 3, 0},
        DateCase{"IsoOffsetWithoutColon", "2013-03-29T20:32:03.5-0430", 2013, 2, 30, 1, 2, 3, 500},
        // Without an offset, the time is UTC.
        DateCase{"IsoWithoutZone", "2013-03-30T01:02:03", 2013, 2, 30, 1, 2, 3, 0},
        DateCase{"IsoFractionWithoutZone", "2013-03-30T01:02:03.25", 2013, 2, 30, 1, 2, 3, 250},
        // Text that is no date gives the fallback time.
        DateCase{"Empty", "", 0, 0, 0, 0, 0, 0, 0}, DateCase{"OneWord", "yesterday", 0, 0, 0, 0, 0, 0, 0},
        DateCase{"FiveWords", "Sat Mar 30 01:02:03 +0000", 0, 0, 0, 0, 0, 0, 0},
        DateCase{"ClockWithoutSeconds", "Sat Mar 30 01:02 +0000 2013", 0, 0, 0, 0, 0, 0, 0},
        DateCase{"DayOutOfRange", "Sat Mar 99 01:02:03 +0000 2013", 0, 0, 0, 0, 0, 0, 0},
        DateCase{"HugeYear", "Sat Mar 30 01:02:03 +0000 99999999999", 0, 0, 0, 0, 0, 0, 0},
        DateCase{"NegativeHours", "Sat Mar 30 -1:02:03 +0000 2013", 0, 0, 0, 0, 0, 0, 0},
        DateCase{"IsoMonthThirteen", "2013-13-30T01:02:03Z", 0, 0, 0, 0, 0, 0, 0},
        DateCase{"IsoFractionWithoutDigits", "2013-03-30T01:02:03.", 0, 0, 0, 0, 0, 0, 0},
        DateCase{"IsoTrailingText", "2013-03-30T01:02:03Zulu", 0, 0, 0, 0, 0, 0, 0},
        DateCase{"IsoCut", "2013-03-30T01:0", 0, 0, 0, 0, 0, 0, 0},
        DateCase{"IsoDateOnly", "2013-03-30", 0, 0, 0, 0, 0, 0, 0}),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });
} // namespace
