#include "twitter/StrictJsonReader.h"

#include "twitter/JsonUnicodeEscape.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && (JUCE_GCC || JUCE_CLANG)
#include <emmintrin.h>
#define TOLMVESK_SCAN_16 1
#endif

namespace twitter
{
namespace
{
/** A run of digits the lenient reader can add up in an int64, as it is let through to it. */
bool fitsInt64 (const char* digits, size_t count) noexcept
{
    static constexpr std::string_view largest ("9223372036854775807");

    while (count > 1 && *digits == '0')
        ++digits, --count;

    return count < largest.size() || (count == largest.size() && std::string_view (digits, count) <= largest);
}

/** The bytes a string holds as they are: printable ASCII but the quote and the backslash. */
struct PlainBytes final
{
    constexpr PlainBytes()
    {
        for (int c = 0x20; c < 0x80; ++c)
            plain[c] = c != '"' && c != '\\';
    }

    bool plain[256] = {};
};

constexpr PlainBytes plainBytes;

bool isDigit (char c) noexcept
{
    return c >= '0' && c <= '9';
}

void appendUtf8 (std::string& bytes, juce::uint32 c)
{
    if (c < 0x80)
    {
        bytes += static_cast<char> (c);
        return;
    }

    if (c >= 0x10000)
    {
        bytes.append ({static_cast<char> (0xf0 | (c >> 18)), static_cast<char> (0x80 | ((c >> 12) & 0x3f)),
                       static_cast<char> (0x80 | ((c >> 6) & 0x3f)), static_cast<char> (0x80 | (c & 0x3f))});
        return;
    }

    // Appended at once: a run of escaped wide characters is most of a text that has any.
    const char sequence[] = {static_cast<char> (c < 0x800 ? 0xc0 | (c >> 6) : 0xe0 | (c >> 12)),
                             static_cast<char> (0x80 | ((c >> 6) & 0x3f)),
                             static_cast<char> (0x80 | (c & 0x3f))};

    if (c < 0x800)
        bytes.append ({sequence[0], sequence[2]});
    else
        bytes.append (sequence, sizeof (sequence));
}

} // namespace

/** The first byte from p on that is not plain, or end. */
forcedinline const char* StrictJsonReader::skipPlain (const char* p, const char* end) noexcept
{
#if TOLMVESK_SCAN_16
    // Sixteen bytes at a time: compared as signed, every byte from 0x80 on is
    // below the space as well as the control characters.
    const auto space = _mm_set1_epi8 (0x20), quote = _mm_set1_epi8 ('"'), backslash = _mm_set1_epi8 ('\\');

    if (end - p >= 16)
    {
        for (const auto* const last = end - 16;; p += 16)
        {
            const auto bytes = _mm_loadu_si128 (reinterpret_cast<const __m128i*> (p));
            const auto others = _mm_or_si128 (
                _mm_cmplt_epi8 (bytes, space),
                _mm_or_si128 (_mm_cmpeq_epi8 (bytes, quote), _mm_cmpeq_epi8 (bytes, backslash)));

            if (const auto mask = _mm_movemask_epi8 (others); mask != 0)
                return p + __builtin_ctz (static_cast<unsigned> (mask));

            if (p + 16 > last)
            {
                p += 16;
                break;
            }
        }
    }
#endif

    while (end - p >= 8)
    {
        std::uint64_t word;
        std::memcpy (&word, p, sizeof (word));

        if (const auto others = findOtherBytes (word); others != 0)
        {
#if JUCE_LITTLE_ENDIAN && (JUCE_GCC || JUCE_CLANG)
            // The lowest high bit set is exactly the first such byte's.
            return p + __builtin_ctzll (others) / 8;
#else
            break;
#endif
        }

        p += 8;
    }

    while (p < end && plainBytes.plain[static_cast<unsigned char> (*p)])
        ++p;

    return p;
}

StrictJsonReader::StrictJsonReader (const char* text, size_t numBytes)
    : position (text)
    , end (text + numBytes)
{
    static_assert (maximumDepth <= 64, "one bit per level");
}

bool StrictJsonReader::fail()
{
    hasFailed = true;
    position = end;
    return false;
}

StrictJsonReader::Kind StrictJsonReader::peek()
{
    skipWhitespace();

    if (hasFailed || position == end)
        return Kind::none;

    switch (*position)
    {
    case '{':
        return Kind::object;
    case '[':
        return Kind::array;
    case '"':
        return Kind::string;
    case '-':
    case 't':
    case 'f':
    case 'n':
        return Kind::other;
    default:
        return isDigit (*position) ? Kind::other : Kind::none;
    }
}

bool StrictJsonReader::nextMember()
{
    return next ('}') && readName();
}

bool StrictJsonReader::nextMember (std::initializer_list<std::string_view> names, size_t& index)
{
    index = names.size();
    return next ('}') && readListedName (names, index);
}

bool StrictJsonReader::nextOtherMember (std::initializer_list<std::string_view> names, size_t expected,
                                        size_t& index)
{
    index = names.size();

    // next() steps over the one space the service writes before a name, if
    // any: more go to the full scan.
    if (! next ('}'))
        return false;

    // Then each other name in turn: a name the service leaves out is
    // passed over in one comparison more.
    for (auto i = expected;;)
    {
        if (isNameAtPosition (names.begin()[i]))
        {
            index = i;
            break;
        }

        if (++i == names.size())
            i = 0;

        if (i == expected)
            return readListedName (names, index);
    }

    return skipColon();
}

bool StrictJsonReader::readListedName (std::initializer_list<std::string_view> names, size_t& index)
{
    skipWhitespace();

    // Names are short and nearly always plain: such a one is read up to its
    // closing quote right here; any other takes the full scan.
    if (position < end && *position == '"')
    {
        const auto* name = position + 1;
        const auto* nameEnd = skipPlain (name, end);

        if (nameEnd < end && *nameEnd == '"' && nameEnd > name)
        {
            memberName = std::string_view (name, static_cast<size_t> (nameEnd - name));
            position = nameEnd + 1;
            index = findName (names, memberName);
            return skipColon();
        }
    }

    if (! readName())
        return false;

    index = findName (names, memberName);
    return true;
}

forcedinline size_t StrictJsonReader::findName (std::initializer_list<std::string_view> names,
                                                std::string_view name) noexcept
{
    // By length before the bytes.
    for (size_t i = 0; i < names.size(); ++i)
    {
        const auto candidate = names.begin()[i];

        if (candidate.size() == name.size() && isSameBytes (candidate.data(), name.data(), name.size()))
            return i;
    }

    return names.size();
}

bool StrictJsonReader::readName()
{
    const char* name = nullptr;
    size_t length = 0;

    // The lenient reader refuses a member without a name.
    if (! readStringBytes (nameBytes, name, length) || length == 0)
        return fail();

    memberName = std::string_view (name, length);
    return expect (':');
}

bool StrictJsonReader::readString (juce::String& value)
{
    const char* start = nullptr;
    size_t length = 0;

    if (! takeTurn() || ! readStringBytes (scratch, start, length))
        return false;

    // What fromUTF8() makes of valid UTF-8, the bytes copied once, without its checks.
    value = length == 0
                ? juce::String()
                : juce::String (juce::CharPointer_UTF8 (start), juce::CharPointer_UTF8 (start + length));
    return true;
}

bool StrictJsonReader::readString (std::string_view& value)
{
    const char* start = nullptr;
    size_t length = 0;

    if (! takeTurn() || ! readStringBytes (scratch, start, length))
        return false;

    value = std::string_view (start, length);
    return true;
}

forcedinline bool StrictJsonReader::readStringBytes (std::string& bytes, const char*& start, size_t& length)
{
    if (! expect ('"'))
        return false;

    // Unescaped strings (nearly all) are handed out where they lie.
    const auto* run = position;
    bool escaped = false;

    while (position < end)
    {
        // Most of a reply is plain text between the quotes.
        position = skipPlain (position, end);

        if (position == end)
            break;

        const auto c = static_cast<unsigned char> (*position);

        if (c == '"')
        {
            if (escaped)
                bytes.append (run, static_cast<size_t> (position - run));

            start = escaped ? bytes.data() : run;
            length = escaped ? bytes.size() : static_cast<size_t> (position - run);
            ++position;
            return true;
        }

        if (c == '\\')
        {
            if (! escaped)
                bytes.clear();

            bytes.append (run, static_cast<size_t> (position - run));
            escaped = true;
            ++position;

            if (! readEscape (bytes))
                return false;

            run = position;
        }
        else if (c < 0x80)
        {
            return fail(); // a control character
        }
        else if (! readUtf8Sequence())
        {
            return false;
        }
    }

    return fail();
}

bool StrictJsonReader::readEscape (std::string& bytes)
{
    if (position == end)
        return fail();

    switch (const auto c = *position++)
    {
    case '"':
    case '\\':
    case '/':
        bytes += c;
        return true;
    case 'b':
        bytes += '\b';
        return true;
    case 'f':
        bytes += '\f';
        return true;
    case 'n':
        bytes += '\n';
        return true;
    case 'r':
        bytes += '\r';
        return true;
    case 't':
        bytes += '\t';
        return true;
    case 'u':
        return readUnicodeEscape (bytes);
    default:
        return fail();
    }
}

bool StrictJsonReader::readUnicodeEscape (std::string& bytes)
{
    const auto escape = JsonUnicodeEscape::read (position - 2, end);

    if (escape.numBytes == 0)
        return fail();

    position += escape.numBytes - 2;
    appendUtf8 (bytes, escape.character);
    return true;
}

bool StrictJsonReader::readUtf8Sequence()
{
    const auto* bytes = reinterpret_cast<const unsigned char*> (position);
    const auto first = bytes[0];
    const int length = first >= 0xc2 && first <= 0xdf   ? 2
                       : first >= 0xe0 && first <= 0xef ? 3
                       : first >= 0xf0 && first <= 0xf4 ? 4
                                                        : 0;

    if (length == 0 || end - position < length)
        return fail();

    auto c = static_cast<juce::uint32> (first & (0x7f >> length));

    for (int i = 1; i < length; ++i)
    {
        if ((bytes[i] & 0xc0) != 0x80)
            return fail();

        c = (c << 6) | (bytes[i] & 0x3fu);
    }

    // No overlong forms, no surrogates, nothing beyond U+10FFFF.
    if ((length == 3 && (c < 0x800 || (c >= 0xd800 && c <= 0xdfff))) ||
        (length == 4 && (c < 0x10000 || c > 0x10ffff)))
        return fail();

    position += length;
    return true;
}

forcedinline bool StrictJsonReader::skipDigits()
{
    const auto* start = position;

    while (position < end && isDigit (*position))
        ++position;

    const auto count = static_cast<size_t> (position - start);
    // Fewer than 19 digits always fit.
    return (count > 0 && (count < 19 || fitsInt64 (start, count))) || fail();
}

forcedinline bool StrictJsonReader::skipFraction()
{
    const auto* start = position;

    while (position < end && isDigit (*position))
        ++position;

    return position > start || fail();
}

forcedinline bool StrictJsonReader::skipNumber()
{
    if (*position == '-')
        ++position;

    if (position == end || ! isDigit (*position))
        return fail();

    // No leading zeros.
    if (*position == '0' && position + 1 < end && isDigit (position[1]))
        return fail();

    if (! skipDigits())
        return false;

    // The lenient reader adds up only the integer part in an int64: a
    // fraction's digits it reads as a double, however many there are.
    if (position < end && *position == '.' && (++position, ! skipFraction()))
        return false;

    if (position < end && (*position == 'e' || *position == 'E'))
    {
        ++position;

        if (position < end && (*position == '+' || *position == '-'))
            ++position;

        const auto* digits = position;

        if (! skipDigits())
            return false;

        // The lenient reader adds an exponent up in an int, past its leading
        // zeros: more than nine digits could overflow it.
        while (position - digits > 1 && *digits == '0')
            ++digits;

        return position - digits <= 9 || fail();
    }

    return true;
}

bool StrictJsonReader::skipLiteral (const char* word)
{
    for (; *word != 0; ++word, ++position)
        if (position == end || *position != *word)
            return fail();

    return true;
}

bool StrictJsonReader::skipValue()
{
    if (! takeTurn())
        return false;

    skipWhitespace();

    // Numbers are most of the values skipped: straight to them.
    if (position < end && isDigit (*position))
        return skipNumber();

    return skipAny();
}

bool StrictJsonReader::skipAny()
{
    switch (peek())
    {
    case Kind::object:
        if (! open ('{'))
            return false;

        while (nextMember())
            if (! skipValue())
                return false;

        return ! hasFailed;

    case Kind::array:
        if (! open ('['))
            return false;

        while (nextElement())
            if (! skipValue())
                return false;

        return ! hasFailed;

    case Kind::string:
    {
        const char* start = nullptr;
        size_t length = 0;
        return readStringBytes (scratch, start, length);
    }

    case Kind::other:
        return *position == 't'   ? skipLiteral ("true")
               : *position == 'f' ? skipLiteral ("false")
               : *position == 'n' ? skipLiteral ("null")
                                  : skipNumber();

    case Kind::none:
    default:
        return fail();
    }
}

bool StrictJsonReader::isAtEnd()
{
    skipWhitespace();
    return ! hasFailed && position == end;
}
} // namespace twitter
