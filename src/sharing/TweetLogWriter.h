#pragma once

#include "twitter/Tweet.h"

#include <vector>

namespace xTV200_twitter
{
/** Writes the tweet log's file straight from the tweets, byte for byte as
    the element tree of TweetStocker::createLogElement() is written (header,
    CR LF line ends, two spaces of indentation, every character outside
    plain ASCII as a character reference), without building that tree: over
    a thousand tweets, creating and freeing it took most of a save.
*/
class TweetLogWriter final
{
public:
    static void write (const std::vector<twitter::Tweet>& tweets, juce::OutputStream& out);

private:
    TweetLogWriter() = delete;
};
} // namespace xTV200_twitter
