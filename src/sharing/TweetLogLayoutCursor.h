#pragma once

#include "sharing/TweetLogRepeatedTexts.h"

#include <cstring>
#include <juce_core/juce_core.h>
#include <string>

namespace xTV200_twitter
{
/** Steps through the bytes of a tweet log against the layout TweetLogWriter
    writes; every step says false at the first byte that differs, and the
    bytes are then left to the general readers.

    Element text is taken only in the writer's escaping: the ASCII characters
    XmlDocumentText::writeEscaped writes as they are, line feeds, its four
    entities and decimal references of characters XML text may hold. It is
    read as the streaming parser of TweetLogReader reads it.
*/
class TweetLogLayoutCursor final
{
public:
    TweetLogLayoutCursor (const char* bytes, size_t numBytes) noexcept
        : p (bytes)
        , end (bytes + numBytes)
    {
    }

    /** Moves past exactly these bytes. */
    template <size_t size>
    bool skip (const char (&literal)[size]) noexcept
    {
        constexpr auto length = size - 1;

        if (static_cast<size_t> (end - p) < length || ! startsWith<length> (literal))
            return false;

        p += length;
        return true;
    }

    bool isAtEnd() const noexcept { return p == end; }

    /** True when the bytes end as the writer ends them. Nothing else may be
        read before this has said so: text is scanned without looking for the
        end, which that ending stops. */
    bool endsAsWritten() const noexcept;

    /** After the opening "<name": "/>", or ">", the text and closingTag.
        value is the text as the streaming parser reads it, shared with an
        earlier one of the same bytes in repeated. */
    template <size_t size>
    bool readTextElement (const char (&closingTag)[size], juce::String& value,
                          TweetLogRepeatedTexts& repeated)
    {
        if (skip ("/>"))
        {
            value = {};
            return true;
        }

        return skip (">") && readText (value, repeated) && skip (closingTag);
    }

private:
    /** memcmp() of a length known when compiling, in words: the layout's
        tags are compared some thirty times a tweet. */
    template <size_t length>
    bool startsWith (const char* literal) const noexcept
    {
        if constexpr (length < 8)
        {
            return std::memcmp (p, literal, length) == 0;
        }
        else
        {
            for (size_t i = 0; i + 8 <= length; i += 8)
                if (wordAt (p + i) != wordAt (literal + i))
                    return false;

            return length % 8 == 0 || wordAt (p + length - 8) == wordAt (literal + length - 8);
        }
    }

    static juce::uint64 wordAt (const char* bytes) noexcept
    {
        juce::uint64 word;
        std::memcpy (&word, bytes, sizeof (word));
        return word;
    }

    bool readText (juce::String& value, TweetLogRepeatedTexts& repeated);
    void skipPlainText() noexcept;
    bool skipEscapedText (const char* start);
    bool readReference();
    bool readDecimalReference();

    template <size_t size>
    bool readEntity (const char (&name)[size], char character)
    {
        if (! skip (name))
            return false;

        decoded += character;
        return true;
    }

    const char* p;
    const char* const end;
    /** The text being read, when it holds references. */
    std::string decoded;
};
} // namespace xTV200_twitter
