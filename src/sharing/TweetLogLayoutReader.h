#pragma once

#include "twitter/Tweet.h"

#include <optional>
#include <vector>

namespace xTV200_twitter
{
/** Reads the tweet log straight from its bytes when they are laid out exactly
    as TweetLogWriter writes them: its header, CR LF line ends and indents,
    every field of a tweet in the writer's order, and element text in the
    writer's escaping (plain ASCII, the four entities it writes, decimal
    references of characters an XML text may hold).

    It gives up at the first byte that differs from that layout, so that any
    other file (another layout, entities, comments, CDATA, another header,
    bytes beyond ASCII, ...) is read by the general readers as before. For
    the bytes it takes, it gives exactly what the streaming parser of
    TweetLogReader gives: the tweets with a non-empty id in file order,
    whitespace-only text read as empty, duplicates left to the caller.
*/
class TweetLogLayoutReader final
{
public:
    /** The tweets of the bytes (a UTF-8 byte-order mark may lead them);
        nothing when the bytes are not laid out as the writer lays them out. */
    static std::optional<std::vector<twitter::Tweet>> read (const void* bytes, size_t numBytes);

private:
    TweetLogLayoutReader() = delete;
};
} // namespace xTV200_twitter
