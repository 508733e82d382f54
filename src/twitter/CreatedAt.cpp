#include "twitter/CreatedAt.h"

#include "base/AtoiRule.h"

#include <optional>

namespace twitter
{
namespace
{
struct ClockTime
{
    int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
    int offsetMinutes = 0; // east of UTC

    bool isInRange() const noexcept
    {
        return year >= 1 && year <= 9999 && month >= 0 && month <= 11 && day >= 1 && day <= 31 &&
               hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59 && seconds >= 0 && seconds <= 60 &&
               offsetMinutes > -24 * 60 && offsetMinutes < 24 * 60;
    }

    juce::Time toTime() const
    {
        const juce::Time utc (year, month, day, hours, minutes, seconds, milliseconds, false);
        return utc - juce::RelativeTime::minutes (offsetMinutes);
    }
};

/** "+hhmm", "-hh:mm" or "Z": minutes east of UTC; nothing when malformed. */
std::optional<int> parseOffset (const juce::String& zone)
{
    if (zone == "Z" || zone.isEmpty())
        return 0;

    const auto digits = zone.substring (1).removeCharacters (":");

    if ((zone[0] != '+' && zone[0] != '-') || digits.length() != 4 || ! digits.containsOnly ("0123456789"))
        return std::nullopt;

    const auto minutes = digits.substring (0, 2).getIntValue() * 60 + digits.substring (2).getIntValue();
    return zone[0] == '-' ? -minutes : minutes;
}

int monthIndex (const juce::String& name)
{
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    for (int index = 0; index < 12; ++index)
        if (name.equalsIgnoreCase (names[index]))
            return index;

    return 0;
}

/** "Wed Aug 27 13:08:45 +0000 2008": a month name that is not one counts as
    January, as the first of the service's clients read it. */
std::optional<ClockTime> parseClassicForm (const juce::String& date)
{
    auto words = juce::StringArray::fromTokens (date, false);
    words.removeEmptyStrings();

    if (words.size() < 6)
        return std::nullopt;

    const auto clock = juce::StringArray::fromTokens (words[3], ":", "");

    if (clock.size() < 3)
        return std::nullopt;

    ClockTime time;
    time.month = monthIndex (words[1]);
    time.day = parseAtoiRule (words[2]);
    time.year = parseAtoiRule (words[5]);
    time.hours = parseAtoiRule (clock[0]);
    time.minutes = parseAtoiRule (clock[1]);
    time.seconds = parseAtoiRule (clock[2]);

    // The service always sends +0000; a zone that cannot be read corrects nothing.
    time.offsetMinutes = parseOffset (words[4]).value_or (0);
    return time;
}

bool hasDigitsAt (const juce::String& text, int start, int count)
{
    return text.length() >= start + count &&
           text.substring (start, start + count).containsOnly ("0123456789");
}

/** "2008-08-27T13:08:45.000Z", fraction and offset optional. */
std::optional<ClockTime> parseIsoForm (const juce::String& date)
{
    const auto text = date.trim();

    if (! (hasDigitsAt (text, 0, 4) && text[4] == '-' && hasDigitsAt (text, 5, 2) && text[7] == '-' &&
           hasDigitsAt (text, 8, 2) && (text[10] == 'T' || text[10] == 't') && hasDigitsAt (text, 11, 2) &&
           text[13] == ':' && hasDigitsAt (text, 14, 2) && text[16] == ':' && hasDigitsAt (text, 17, 2)))
        return std::nullopt;

    ClockTime time;
    time.year = text.substring (0, 4).getIntValue();
    time.month = text.substring (5, 7).getIntValue() - 1;
    time.day = text.substring (8, 10).getIntValue();
    time.hours = text.substring (11, 13).getIntValue();
    time.minutes = text.substring (14, 16).getIntValue();
    time.seconds = text.substring (17, 19).getIntValue();

    auto rest = text.substring (19);

    if (rest.startsWithChar ('.'))
    {
        const auto fraction = rest.substring (1).initialSectionContainingOnly ("0123456789");

        if (fraction.isEmpty())
            return std::nullopt;

        time.milliseconds = (fraction + "00").substring (0, 3).getIntValue();
        rest = rest.substring (1 + fraction.length());
    }

    // Without an offset, the time is UTC (parseOffset() gives 0 for none).
    const auto offset = parseOffset (rest.toUpperCase());

    if (! offset.has_value())
        return std::nullopt;

    time.offsetMinutes = *offset;
    return time;
}
} // namespace

juce::Time getCreatedAtFallbackTime()
{
    return juce::Time (1980, 0, 1, 0, 0, 0, 0, true);
}

juce::Time parseCreatedAt (const juce::String& date)
{
    auto time = parseIsoForm (date);

    if (! time.has_value())
        time = parseClassicForm (date);

    if (! time.has_value() || ! time->isInRange())
        return getCreatedAtFallbackTime();

    return time->toTime();
}
} // namespace twitter
