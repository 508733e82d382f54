#pragma once

#include "twitter/emulator/EmulatedTweet.h"

namespace twitter
{
/** Turns the text a user writes into the tweet the service keeps: each
    http:// or https:// URL replaced by a short URL of 23 characters (what the
    configuration tells clients), and the hashtags picked out. */
class EmulatedTweetText final
{
public:
    /** number picks the first short URL's code; the next ones follow it. */
    static EmulatedTweet makeTweet (const std::string& text, unsigned& number);

    /** The short URL of that number: "https://t.co/" and ten letters or digits. */
    static std::string makeShortUrl (unsigned number);

    /** The length as the service counts it: Unicode code points. */
    static size_t countCharacters (const std::string& text);

    /** Where needle starts in text, in code points; -1 when it is not there. */
    static int findCharacterIndex (const std::string& text, const std::string& needle);
};
} // namespace twitter
