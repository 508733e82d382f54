#pragma once

#include "twitter/Tweet.h"

#include <optional>
#include <vector>

namespace xTV200_twitter
{
/** Reads the tweet log's file straight into tweets, without building a tree
    of elements first: at start-up the log is a thousand tweets, and the tree
    cost more than the tweets themselves.

    A file laid out exactly as TweetLogWriter writes it is read straight from
    its bytes (TweetLogLayoutReader); any other goes to a streaming parser.

    The parser takes only the plain layout the log is written in: strict UTF-8, the
    bounded reader's subset of XML, tweets whose fields are text alone, no
    comments, CDATA sections or processing instructions inside the document
    element, no text between elements. For such bytes it gives exactly the
    tweets that TweetStocker::readLog() finds in the parsed document: the
    "tweet" children of a "TweetLog" document element with a non-empty id,
    each field from the first child of its name (names match in any case),
    whitespace-only text read as empty. Anything else gives no answer, and the
    caller reads the bytes with the general reader.
*/
class TweetLogReader final
{
public:
    /** The tweets of the bytes, in document order (duplicates and ids the
        log cannot keep included); nothing when the bytes are not plain. */
    static std::optional<std::vector<twitter::Tweet>> read (const void* bytes, size_t numBytes);

    /** The same by the streaming parser alone, whatever the layout: what
        read() gave before files in the writer's layout were read from their
        bytes, and must still give. */
    static std::optional<std::vector<twitter::Tweet>> readByParser (const void* bytes, size_t numBytes);

private:
    TweetLogReader() = delete;
};
} // namespace xTV200_twitter
