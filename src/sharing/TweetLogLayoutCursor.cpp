#include "sharing/TweetLogLayoutCursor.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace xTV200_twitter
{
namespace
{
/** What a byte is in element text as the writer escapes it. */
enum class TextByte : unsigned char
{
    foreign, // never written there: the bytes are not the writer's
    plain,   // written as it is
    reference,
    end
};

constexpr std::array<TextByte, 256> makeTextBytes()
{
    std::array<TextByte, 256> kinds{};

    for (int c = 'a'; c <= 'z'; ++c)
        kinds[static_cast<size_t> (c)] = TextByte::plain;

    for (int c = 'A'; c <= 'Z'; ++c)
        kinds[static_cast<size_t> (c)] = TextByte::plain;

    for (int c = '0'; c <= '9'; ++c)
        kinds[static_cast<size_t> (c)] = TextByte::plain;

    // The punctuation XmlDocumentText::writeEscaped writes as it is, and the
    // line feed (a tweet's carriage returns become line feeds before writing).
    for (const auto* c = " .,;:-()_+=?!$#@[]/|*%~{}'\\\n"; *c != 0; ++c)
        kinds[static_cast<unsigned char> (*c)] = TextByte::plain;

    kinds['&'] = TextByte::reference;
    kinds['<'] = TextByte::end;
    return kinds;
}

constexpr auto textBytes = makeTextBytes();

TextByte kindOf (char c) noexcept
{
    return textBytes[static_cast<unsigned char> (c)];
}

/** The writer's last bytes, ">\r\n": the '>' is no plain byte, so a scan of
    plain text that starts before it stops at it at the latest. */
constexpr char lastBytes[] = ">\r\n";
constexpr std::ptrdiff_t numLastBytes = 3;

/** The characters XML text may carry, which a reference may stand for;
    others (a carriage return among them) the streaming parser refuses or
    reads otherwise. */
bool isReferable (juce::uint32 c) noexcept
{
    return c == '\t' || c == '\n' || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd) ||
           (c >= 0x10000 && c <= 0x10ffff);
}

void appendUtf8 (std::string& text, juce::uint32 c)
{
    if (c < 0x80)
    {
        text += static_cast<char> (c);
    }
    else if (c < 0x800)
    {
        text += static_cast<char> (0xc0 | (c >> 6));
        text += static_cast<char> (0x80 | (c & 0x3f));
    }
    else if (c < 0x10000)
    {
        text += static_cast<char> (0xe0 | (c >> 12));
        text += static_cast<char> (0x80 | ((c >> 6) & 0x3f));
        text += static_cast<char> (0x80 | (c & 0x3f));
    }
    else
    {
        text += static_cast<char> (0xf0 | (c >> 18));
        text += static_cast<char> (0x80 | ((c >> 12) & 0x3f));
        text += static_cast<char> (0x80 | ((c >> 6) & 0x3f));
        text += static_cast<char> (0x80 | (c & 0x3f));
    }
}

#if defined(__SSE2__)
/** The bytes of 16 that are not plain, as a bit each: printable ASCII but
    for " & < > ^ `, and the line feed (the table's plain bytes). */
int nonPlainBytesOf (__m128i bytes) noexcept
{
    // Signed comparisons: bytes beyond ASCII are negative and fall outside.
    const auto printable = _mm_and_si128 (_mm_cmpgt_epi8 (bytes, _mm_set1_epi8 (0x1f)),
                                          _mm_cmplt_epi8 (bytes, _mm_set1_epi8 (0x7f)));
    auto excluded = _mm_cmpeq_epi8 (bytes, _mm_set1_epi8 ('"'));

    for (const char c : {'&', '<', '>', '^', '`'})
        excluded = _mm_or_si128 (excluded, _mm_cmpeq_epi8 (bytes, _mm_set1_epi8 (c)));

    const auto plain =
        _mm_or_si128 (_mm_andnot_si128 (excluded, printable), _mm_cmpeq_epi8 (bytes, _mm_set1_epi8 ('\n')));
    return ~_mm_movemask_epi8 (plain) & 0xffff;
}
#endif
} // namespace

bool TweetLogLayoutCursor::endsAsWritten() const noexcept
{
    return end - p >= numLastBytes && std::memcmp (end - numLastBytes, lastBytes, numLastBytes) == 0;
}

void TweetLogLayoutCursor::skipPlainText() noexcept
{
#if defined(__SSE2__)
    // Sixteen bytes at a time while they are there: most of a log is text.
    while (end - p >= 16)
    {
        const auto nonPlain = nonPlainBytesOf (_mm_loadu_si128 (reinterpret_cast<const __m128i*> (p)));

        if (nonPlain != 0)
        {
            p += __builtin_ctz (static_cast<unsigned int> (nonPlain));
            return;
        }

        p += 16;
    }
#endif

    while (kindOf (*p) == TextByte::plain)
        ++p;
}

bool TweetLogLayoutCursor::readText (juce::String& value, TweetLogRepeatedTexts& repeated)
{
    if (end - p < numLastBytes)
        return false;

    const auto* start = p;
    skipPlainText();
    const bool isPlain = kindOf (*p) == TextByte::end;

    if (! isPlain && ! skipEscapedText (start))
        return false;

    value = repeated.get (
        start, static_cast<size_t> (p - start),
        [this, start, isPlain]
        {
            auto text = isPlain ? juce::String (juce::CharPointer_UTF8 (start), juce::CharPointer_UTF8 (p))
                                : juce::String (juce::CharPointer_UTF8 (decoded.data()),
                                                juce::CharPointer_UTF8 (decoded.data() + decoded.size()));

            // The streaming parser drops text of whitespace alone, by the same test.
            return text.containsNonWhitespaceChars() ? text : juce::String();
        });
    return true;
}

bool TweetLogLayoutCursor::skipEscapedText (const char* start)
{
    decoded.assign (start, p);

    while (kindOf (*p) == TextByte::reference)
    {
        if (! readReference() || end - p < numLastBytes)
            return false;

        const auto* run = p;
        skipPlainText();
        decoded.append (run, p);
    }

    return kindOf (*p) == TextByte::end;
}

bool TweetLogLayoutCursor::readReference()
{
    // At least numLastBytes from the end, so the byte after '&' is there.
    switch (p[1])
    {
    case 'a':
        return readEntity ("&amp;", '&');
    case 'q':
        return readEntity ("&quot;", '"');
    case 'g':
        return readEntity ("&gt;", '>');
    case 'l':
        return readEntity ("&lt;", '<');
    case '#':
        return readDecimalReference();
    default:
        return false;
    }
}

bool TweetLogLayoutCursor::readDecimalReference()
{
    // At most seven digits and no leading zero, as the writer writes a
    // character (and as the bounded reader's subset allows).
    if (! skip ("&#") || p == end || *p < '1' || *p > '9')
        return false;

    juce::uint32 value = 0;
    int numDigits = 0;

    for (; p != end && *p >= '0' && *p <= '9' && numDigits < 7; ++p, ++numDigits)
        value = value * 10 + static_cast<juce::uint32> (*p - '0');

    if (p == end || *p != ';' || ! isReferable (value))
        return false;

    ++p;
    appendUtf8 (decoded, value);
    return true;
}
} // namespace xTV200_twitter
