#include "twitter/emulator/EmulatedTweetText.h"

namespace twitter
{
namespace
{
bool isHashtagCharacter (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isSpace (char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

size_t findUrlStart (const std::string& text, size_t from)
{
    const auto http = text.find ("http://", from);
    const auto https = text.find ("https://", from);
    return std::min (http, https);
}
} // namespace

std::string EmulatedTweetText::makeShortUrl (unsigned number)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // A multiplicative scramble, so that neighbouring numbers give unlike codes.
    auto code = static_cast<std::uint64_t> (number) * 2654435761u + 0x9e3779b97f4aULL;
    std::string result = "https://t.co/";

    for (int i = 0; i < 10; ++i)
    {
        result += letters[code % 62];
        code = code / 62 + static_cast<std::uint64_t> (number + 7) * 40503u;
    }

    return result;
}

EmulatedTweet EmulatedTweetText::makeTweet (const std::string& text, unsigned& number)
{
    EmulatedTweet tweet;
    size_t position = 0;

    for (auto start = findUrlStart (text, 0); start != std::string::npos;
         start = findUrlStart (text, position))
    {
        auto end = start;
        while (end < text.size() && ! isSpace (text[end]))
            ++end;

        const auto shortUrl = makeShortUrl (number++);
        tweet.text += text.substr (position, start - position) + shortUrl;
        tweet.urls.emplace_back (shortUrl, text.substr (start, end - start));
        position = end;
    }

    tweet.text += text.substr (position);

    for (size_t at = tweet.text.find ('#'); at != std::string::npos; at = tweet.text.find ('#', at + 1))
    {
        auto end = at + 1;
        while (end < tweet.text.size() && isHashtagCharacter (tweet.text[end]))
            ++end;

        const bool startsWord = at == 0 || ! isHashtagCharacter (tweet.text[at - 1]);

        if (end > at + 1 && startsWord)
            tweet.hashtags.push_back (tweet.text.substr (at + 1, end - at - 1));
    }

    return tweet;
}

size_t EmulatedTweetText::countCharacters (const std::string& text)
{
    size_t count = 0;

    for (const auto c : text)
        if ((static_cast<unsigned char> (c) & 0xc0) != 0x80)
            ++count;

    return count;
}

int EmulatedTweetText::findCharacterIndex (const std::string& text, const std::string& needle)
{
    const auto at = text.find (needle);
    return at == std::string::npos ? -1 : static_cast<int> (countCharacters (text.substr (0, at)));
}
} // namespace twitter
