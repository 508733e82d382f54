#include "base/AtoiRule.h"

#include <cstring>
#include <limits>

int parseAtoiRule (const juce::String& text) noexcept
{
    const auto* bytes = text.toRawUTF8();
    return parseAtoiRule (bytes, bytes + std::strlen (bytes));
}

int parseAtoiRule (const char* start, const char* end) noexcept
{
    // Only ASCII characters count, so UTF-8 text can be read byte by byte.
    auto p = start;

    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v'))
        ++p;

    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+'))
        ++p;

    constexpr juce::int64 limit = juce::int64 { std::numeric_limits<int>::max() } + 1;
    juce::int64 magnitude = 0;

    for (; p < end && *p >= '0' && *p <= '9'; ++p)
        magnitude = juce::jmin (limit, magnitude * 10 + (*p - '0'));

    const auto value = negative ? -magnitude : magnitude;
    return static_cast<int> (juce::jlimit<juce::int64> (std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max(), value));
}
