#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace twitter
{
/** Walks JSON text (UTF-8 bytes) value by value without building a tree, so
    that a reply's strings go straight into the records that keep them.

    It takes only strict JSON: the grammar of RFC 8259, text in valid UTF-8,
    nesting no deeper than maximumDepth, numbers whose integer part fits in
    64 bits and whose exponent has at most nine digits. An escaped surrogate
    pair reads as its one character; an escaped NUL, and an escaped half of
    a pair without the other, as U+FFFD. Everything else, and every misuse
    of the calls, fails the reader for good (failed() turns true and every
    later call answers false): the caller then reads the text the lenient,
    slower way. Each text this reader accepts reads the same there.

    Objects: enterObject(), then nextMember() until it answers false (the
    closing brace, or a failure), reading or skipping each member's value.
    Arrays alike with enterArray() and nextElement().
*/
class StrictJsonReader final
{
public:
    /** As deep as the lenient reader goes. */
    static constexpr int maximumDepth = 64;

    enum class Kind
    {
        object,
        array,
        string,
        other, // a number, true, false or null
        none   // the end of the text, or something that is no value
    };

    /** The bytes stay the caller's and must outlive the reader. */
    StrictJsonReader (const char* text, size_t numBytes);

    /** The kind of the next value, after any white space. */
    Kind peek();

    bool enterObject() { return takeTurn() && open ('{'); }

    /** Steps to the next member of the object entered last, up to its value;
        false at its end or on a failure. */
    bool nextMember();

    /** nextMember(), telling which of names the member has (index), or
        names.size() for none; no name is empty. */
    bool nextMember (std::initializer_list<std::string_view> names, size_t& index);

    /** The same, comparing names[expected] first with the text as it stands:
        the service writes the members of its objects in one order, so that
        one comparison nearly always finds the name; the names after it come
        next, before the full scan. No name holds a quote, a
        backslash or a control character (so that a name equal to it byte for
        byte is it, unescaped). Inline: it is the step every member takes;
        only a member written otherwise, or the object's end, takes a call. */
    forcedinline bool nextMember (std::initializer_list<std::string_view> names, size_t expected,
                                  size_t& index)
    {
        if (isExpectedMemberNext (names.begin()[expected]))
        {
            index = expected;
            return true;
        }

        // The object's end right after its last value, as the service writes it.
        if (leaveObjectIfAtEnd())
        {
            index = names.size();
            return false;
        }

        // The name after it, when the service left the expected member out.
        if (const auto following = expected + 1 < names.size() ? expected + 1 : 0;
            isExpectedMemberNext (names.begin()[following]))
        {
            index = following;
            return true;
        }

        return nextOtherMember (names, expected, index);
    }

    /** The name of the member nextMember() stepped to, unescaped; valid
        until the reader reads on. */
    std::string_view getMemberName() const noexcept { return memberName; }

    bool enterArray() { return takeTurn() && open ('['); }

    /** Steps to the next element of the array entered last; false at its end
        or on a failure. */
    bool nextElement() { return next (']'); }

    /** Reads a string value; anything else fails. */
    bool readString (juce::String& value);

    /** Reads a string value as its bytes, unescaped (valid UTF-8): valid until
        the reader reads on. Anything else fails. */
    bool readString (std::string_view& value);

    /** readString (std::string_view&), inline for a short string of plain
        ASCII without escapes (an id): any other is read the full way. */
    forcedinline bool readPlainString (std::string_view& value)
    {
#if JUCE_LITTLE_ENDIAN && (JUCE_GCC || JUCE_CLANG)
        if (valueDue && ! hasFailed)
        {
            skipWhitespace();

            if (position != end && *position == '"')
            {
                const auto* const start = position + 1;

                // A word at a time; the first byte that is not plain ends the string when it is a quote.
                for (auto* p = start; end - p >= 8; p += 8)
                {
                    if (const auto others = findOtherBytes (load<std::uint64_t> (p)); others != 0)
                    {
                        p += __builtin_ctzll (others) / 8;

                        if (*p != '"')
                            break;

                        value = std::string_view (start, static_cast<size_t> (p - start));
                        position = p + 1;
                        valueDue = false;
                        return true;
                    }
                }
            }
        }
#endif

        return readString (value);
    }

    /** Reads a string value whose bytes stand in the text exactly as given,
        unescaped, between its quotes: true when it did. Otherwise (or when
        no member's or element's value is due) it reads nothing and fails
        nothing, for readString() to read whatever comes. bytes: valid UTF-8
        without a quote, a backslash or a control character, as the value of
        a string such bytes stand for themselves in. */
    bool readStringIfSame (std::string_view bytes) noexcept
    {
        return readStringIfAnySame (1, [bytes] (size_t) { return bytes; }) == 0;
    }

    /** readStringIfSame() for count runs of bytes in turn, bytesAt (i) giving
        run i (a null view for one to pass over): the index of the run read,
        or count when none stood there (nothing read, nothing failed). */
    template <typename BytesAt>
    size_t readStringIfAnySame (size_t count, BytesAt&& bytesAt) noexcept
    {
        if (! valueDue || hasFailed)
            return count;

        skipWhitespace();

        if (position == end || *position != '"')
            return count;

        for (size_t i = 0; i < count; ++i)
        {
            const std::string_view bytes = bytesAt (i);

            if (bytes.data() != nullptr && isQuotedAtPosition (bytes))
            {
                position += bytes.size() + 2;
                valueDue = false;
                return i;
            }
        }

        return count;
    }

    /** Reads over a value of any kind, checking it all the same. */
    bool skipValue();

    /** skipValue(), inline for what a member skipped nearly always holds:
        a small whole number, whose digits are stepped over right here. */
    forcedinline bool skipSmallValue()
    {
        if (valueDue && ! hasFailed)
        {
            skipWhitespace();
            const auto* digits = position;
            auto* after = digits;

            // A lone zero, or up to 18 digits without a leading zero; and then
            // neither a digit, a fraction nor an exponent.
            if (after < end && *after >= '0' && *after <= '9')
            {
                if (*after == '0')
                    ++after;
                else
                    while (++after < end && *after >= '0' && *after <= '9')
                        ;

                if (after < end && after - digits < 19 && (*after < '0' || *after > '9') && *after != '.' &&
                    *after != 'e' && *after != 'E')
                {
                    valueDue = false;
                    position = after;
                    return true;
                }
            }
        }

        return skipValue();
    }

    /** Reads the object that comes next, member by member: for a member named
        by names[i], readMember (i) reads its value; other members are skipped.
        A name that comes twice fails the reader (the lenient one would keep
        the last). seen: bit i set for each names[i] read; no name is empty
        and none holds a quote, a backslash or a control character.

        The names are best listed in the order the service writes them: each
        is looked for first after the one read last. A member whose name has
        its bit set in skipped is skipped as an unlisted one is (any value, as
        often as it comes, no bit in seen): such names are listed only so that
        they keep that order.
    */
    template <typename ReadMember>
    bool readObject (std::initializer_list<std::string_view> names, unsigned& seen, ReadMember&& readMember,
                     unsigned skipped = 0)
    {
        seen = 0;

        // Anything but an object fails enterObject() itself.
        if (! enterObject())
            return fail();

        return readMembers (names, seen, readMember, skipped);
    }

    /** readObject() for the rest of the object entered last: seen holds the
        bits of the members read already. */
    template <typename ReadMember>
    bool readMembers (std::initializer_list<std::string_view> names, unsigned& seen, ReadMember&& readMember,
                      unsigned skipped = 0)
    {
        size_t index = 0, expected = 0;

        while (nextMember (names, expected, index))
        {
            if (index == names.size())
            {
                if (! skipValue())
                    return false;

                continue;
            }

            expected = index + 1 < names.size() ? index + 1 : 0;
            const auto bit = 1u << index;

            if ((skipped & bit) != 0)
            {
                if (! skipSmallValue())
                    return false;

                continue;
            }

            if ((seen & bit) != 0 || ! readMember (index))
                return fail();

            seen |= bit;
        }

        return ! hasFailed;
    }

    /** Reads the array that comes next, handing each element to readElement(). */
    template <typename ReadElement>
    bool readArray (ReadElement&& readElement)
    {
        if (! enterArray())
            return fail();

        while (nextElement())
            if (! readElement())
                return fail();

        return ! hasFailed;
    }

    /** True when only white space is left and nothing failed. */
    bool isAtEnd();

    bool failed() const noexcept
    {
        return hasFailed;
    }

    /** Whether the next member of the object entered last is name, written
        as the service writes its members: a comma (none before the first),
        at most one space, the name in quotes, its colon and at most one
        space. If so, steps over all of that to the member's value; else
        reads nothing and fails nothing (nextMember() then reads whatever
        stands there). name holds nothing a string escapes or refuses. */
    forcedinline bool isExpectedMemberNext (std::string_view name) noexcept
    {
        const auto size = name.size();

        // Room for all of that and a value's first byte: nothing below reads past the end.
        if (valueDue || innermostClosing != '}' || static_cast<size_t> (end - position) < size + 7)
            return false;

        const auto* p = position;

        if (! atFirst && *p++ != ',')
            return false;

        p += *p == ' ';

        if (p[0] != '"' || p[size + 1] != '"' || p[size + 2] != ':' ||
            ! isSameBytes (p + 1, name.data(), size))
            return false;

        memberName = std::string_view (p + 1, size);
        p += size + 3;
        position = p + (*p == ' ');
        atFirst = false;
        valueDue = true;
        return true;
    }

    /** Steps out of the object entered last when its closing brace stands
        right after its last value; else reads nothing and fails nothing. */
    bool leaveObjectIfAtEnd() noexcept
    {
        if (valueDue || innermostClosing != '}' || position == end || *position != '}')
            return false;

        ++position;
        close();
        return true;
    }

private:
    bool fail();

    static bool isWhitespace (char c) noexcept
    {
        return static_cast<unsigned char> (c) <= ' ' && (c == ' ' || c == '\n' || c == '\r' || c == '\t');
    }

    void skipWhitespace() noexcept
    {
        // Replies are written with a space after each comma and colon, if
        // any: most calls find none, and leave at the first comparison.
        if (position != end && static_cast<unsigned char> (*position) <= ' ')
            while (position < end && isWhitespace (*position))
                ++position;
    }

    void skipOneSpace() noexcept
    {
        if (position != end && *position == ' ')
            ++position;
    }

    /** Steps over the colon after a member's name. */
    bool skipColon()
    {
        if (position == end || *position != ':')
        {
            skipWhitespace();

            if (position == end || *position != ':')
                return fail();
        }

        ++position;
        return true;
    }

    /** The high bits of the word's bytes that are not plain, for all eight at
        once. Each byte below 0x20 (less 0x20), each quote and each backslash
        (made 0 by the XOR, less 1) borrows and so sets its own high bit in one
        of the differences; a byte outside ASCII has it set already. A plain byte
        sets none and passes no borrow on: so a word of plain bytes gives 0, and
        otherwise the lowest byte marked is exactly the first that is not plain
        (a byte above it may be marked by its borrow though plain). */
    forcedinline static std::uint64_t findOtherBytes (std::uint64_t word) noexcept
    {
        constexpr std::uint64_t ones = 0x0101010101010101ull, highBits = 0x8080808080808080ull;
        const auto quotes = word ^ (ones * '"');
        const auto backslashes = word ^ (ones * '\\');
        return (word | (word - ones * 0x20) | (quotes - ones) | (backslashes - ones)) & highBits;
    }

    template <typename Word>
    static Word load (const char* bytes) noexcept
    {
        Word word;
        std::memcpy (&word, bytes, sizeof (word));
        return word;
    }

    /** Whether two runs of size bytes are the same, a word at a time: the last
        word read overlaps the one before it rather than reading past the end. */
    forcedinline static bool isSameBytes (const char* a, const char* b, size_t size) noexcept
    {
        if (size >= 8)
        {
            for (size_t i = 0; i + 8 < size; i += 8)
                if (load<std::uint64_t> (a + i) != load<std::uint64_t> (b + i))
                    return false;

            return load<std::uint64_t> (a + size - 8) == load<std::uint64_t> (b + size - 8);
        }

        if (size >= 4)
            return load<std::uint32_t> (a) == load<std::uint32_t> (b) &&
                   load<std::uint32_t> (a + size - 4) == load<std::uint32_t> (b + size - 4);

        for (size_t i = 0; i < size; ++i)
            if (a[i] != b[i])
                return false;

        return true;
    }

    /** Whether name stands at the position between quotes, as it is: it
        holds nothing a string escapes or refuses. If so, steps over it. */
    bool isNameAtPosition (std::string_view name) noexcept
    {
        if (! isQuotedAtPosition (name))
            return false;

        memberName = std::string_view (position + 1, name.size());
        position += name.size() + 2;
        return true;
    }

    /** Whether bytes stand at the position between quotes. */
    bool isQuotedAtPosition (std::string_view bytes) const noexcept
    {
        const auto size = bytes.size();
        return static_cast<size_t> (end - position) >= size + 2 && position[0] == '"' &&
               position[size + 1] == '"' && isSameBytes (position + 1, bytes.data(), size);
    }

    /** Steps to the next member or element of the innermost object or array
        (closing names which): false at its end or on a failure. */
    bool next (char closing)
    {
        // A failed reader stands at the end, and so fails here too.
        if (valueDue || innermostClosing != closing)
            return fail();

        skipWhitespace();

        if (position == end)
            return fail();

        if (*position == closing)
        {
            ++position;
            close();
            return false;
        }

        if (atFirst)
            atFirst = false;
        else if (*position++ != ',')
            return fail();

        // The one space the service writes after a comma, if any.
        skipOneSpace();
        valueDue = true;
        return true;
    }

    bool expect (char c)
    {
        skipWhitespace();

        if (hasFailed || position == end || *position != c)
            return fail();

        ++position;
        return true;
    }

    static inline const char* skipPlain (const char* p, const char* end) noexcept;
    inline bool readStringBytes (std::string& bytes, const char*& start, size_t& length);
    bool readName();
    bool readListedName (std::initializer_list<std::string_view> names, size_t& index);
    bool nextOtherMember (std::initializer_list<std::string_view> names, size_t expected, size_t& index);
    static inline size_t findName (std::initializer_list<std::string_view> names,
                                   std::string_view name) noexcept;
    bool readEscape (std::string& bytes);
    bool readUnicodeEscape (std::string& bytes);
    bool readUtf8Sequence();
    inline bool skipNumber();
    inline bool skipDigits();
    inline bool skipFraction();
    bool skipLiteral (const char* word);
    /** Whether a value may be read now; it is then no longer due. */
    bool takeTurn()
    {
        if (depth == 0 ? topTaken : ! valueDue)
            return fail();

        valueDue = false;
        topTaken = true;
        return true;
    }

    bool skipAny();
    bool open (char bracket)
    {
        if (depth >= maximumDepth || ! expect (bracket))
            return fail();

        const auto isObject = bracket == '{';
        objectLevels = (objectLevels & ~(std::uint64_t (1) << depth)) | (std::uint64_t (isObject) << depth);
        ++depth;
        innermostClosing = isObject ? '}' : ']';
        atFirst = true;
        return true;
    }

    void close() noexcept
    {
        --depth;
        innermostClosing = depth == 0 ? 0 : ((objectLevels >> (depth - 1)) & 1) != 0 ? '}' : ']';
        // Only a member or element stepped to opens a level inside another:
        // the outer one is past its first already.
        atFirst = false;
    }

    const char* position;
    const char* const end;
    bool hasFailed = false;

    // The open objects and arrays: how many, which are objects (bit d for
    // level d + 1), what closes the innermost (0 with none open) and whether
    // its first member or element is still to come. And whether a value may
    // be read now: the one at the top before anything else, then only after
    // nextMember() or nextElement() stepped to one.
    int depth = 0;
    std::uint64_t objectLevels = 0;
    char innermostClosing = 0;
    bool atFirst = false;
    bool valueDue = false, topTaken = false;
    std::string_view memberName; // into the text, or into nameBytes when escaped
    std::string nameBytes, scratch;
};
} // namespace twitter
