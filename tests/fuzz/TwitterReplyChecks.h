#pragma once

// The per-input checks of the reply analysis fuzz targets (both API dialects),
// shared by the libFuzzer targets and by the test that replays their corpora.
// Like the checks in FuzzTargets.h, each returns an empty text when the
// readers kept their promises, or a description of the broken one.

#include "base/BoundedXmlReader.h"
#include "data/xml/XmlDocumentText.h"
#include "twitter/CreatedAt.h"
#include "twitter/Tweet.h"
#include "twitter/TweetJsonAnalyzer.h"
#include "twitter/TweetV2JsonAnalyzer.h"
#include "twitter/TwitterJson.h"
#include "twitter/TwitterReplyAnalyzer.h"
#include "twitter/TwitterSearchResultAnalyzer.h"
#include "twitter/TwitterV2ReplyAnalyzer.h"
#include "twitter/TwitterV2SearchResultAnalyzer.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace fuzz
{
/** The reply text as the tasks make it: each byte of the body one character. */
inline juce::String bytesAsReplyText (const void* data, size_t size)
{
    std::vector<juce::juce_wchar> characters (size + 1, 0);
    const auto* bytes = static_cast<const juce::uint8*> (data);

    for (size_t i = 0; i < size; ++i)
        characters[i] = bytes[i];

    return juce::String (juce::CharPointer_UTF32 (characters.data()));
}

/** A tweet read from a reply keeps its URLs in step, has a date that gives a
    time, and goes through the tweet log's XML form: a tweet with an id reads
    back, and what it reads back as reads back the same again. */
inline juce::String describeTweetFault (const twitter::Tweet& tweet, const juce::String& where)
{
    if (tweet.getUrls().size() != tweet.getShortUrls().size())
        return where + ": URLs and short URLs out of step";

    const auto time = twitter::parseCreatedAt (tweet.getDate());

    if (time != twitter::getCreatedAtFallbackTime() && (time.getYear() < 0 || time.getYear() > 10000))
        return where + ": the date gives the year " + juce::String (time.getYear());

    // XML readers drop text that is only white space, so such an id cannot be stored.
    if (tweet.getId().trim().isEmpty())
        return {};

    const auto readBack = [] (const twitter::Tweet& written, twitter::Tweet& read)
    {
        const auto element = BoundedXmlReader::parse (xTV200_data::XmlDocumentText::write (*written.toXml()));
        return element != nullptr && read.fromXml (*element);
    };

    twitter::Tweet once, twice;

    if (! readBack (tweet, once) || ! readBack (once, twice))
        return where + ": its XML form does not read back";

    if (once != twice)
        return where + ": its XML form reads back different each time";

    return {};
}

inline juce::String describeTweetsFault (const std::vector<twitter::Tweet>& tweets, const juce::String& where)
{
    for (size_t i = 0; i < tweets.size(); ++i)
        if (auto fault = describeTweetFault (tweets[i], where + " tweet " + juce::String ((int)i));
            fault.isNotEmpty())
            return fault;

    return {};
}

template <typename ReplyAnalyzer>
juce::String describeReplyFault (const juce::String& text, const juce::String& where)
{
    const ReplyAnalyzer analyzer (text);

    if (analyzer.isSuccess() && (analyzer.getErrorCode() != 0 || analyzer.getErrorMessage().isNotEmpty()))
        return where + ": a success with an error code or message";

    const ReplyAnalyzer again (text);

    if (again.isSuccess() != analyzer.isSuccess() || again.getErrorCode() != analyzer.getErrorCode() ||
        again.getErrorMessage() != analyzer.getErrorMessage())
        return where + ": two analyses of one reply differ";

    return {};
}

/** A search analysis either fails with no tweets or gives one per element. */
template <typename SearchAnalyzer>
juce::String describeSearchFault (const juce::var& reply, const juce::var& elements,
                                  const juce::String& where)
{
    SearchAnalyzer analyzer (reply);
    const auto success = analyzer.analyze();

    if (! success)
        return analyzer.getTweets().empty() ? juce::String() : where + ": a failed search kept tweets";

    const auto* array = elements.getArray();
    const auto expected = array != nullptr ? static_cast<size_t> (array->size()) : size_t (0);

    if (analyzer.getTweets().size() != expected)
        return where + ": " + juce::String ((int)analyzer.getTweets().size()) + " tweets of " +
               juce::String ((int)expected);

    return describeTweetsFault (analyzer.getTweets(), where);
}

inline juce::String describeSingleTweetFault (bool success, const twitter::Tweet& tweet,
                                              const juce::String& where)
{
    if (! success)
        return tweet == twitter::Tweet() ? juce::String() : where + ": a rejected tweet is not empty";

    return describeTweetFault (tweet, where);
}

/** Feeds the bytes to the reply analysis of API 1.1: reply, search and single tweet. */
inline juce::String checkTwitterV1Reply (const void* data, size_t size)
{
    const auto text = bytesAsReplyText (data, size);

    if (auto fault = describeReplyFault<twitter::TwitterReplyAnalyzer> (text, "reply"); fault.isNotEmpty())
        return fault;

    const auto reply = twitter::TwitterJson::parse (text);

    if (auto fault =
            describeSearchFault<twitter::TwitterSearchResultAnalyzer> (reply, reply["statuses"], "search");
        fault.isNotEmpty())
        return fault;

    const twitter::TweetJsonAnalyzer tweet (reply);
    return describeSingleTweetFault (tweet.isSuccess(), tweet.getTweet(), "tweet");
}

/** Feeds the bytes to the reply analysis of API 2: reply, search and posted tweet. */
inline juce::String checkTwitterV2Reply (const void* data, size_t size)
{
    const auto text = bytesAsReplyText (data, size);

    if (auto fault = describeReplyFault<twitter::TwitterV2ReplyAnalyzer> (text, "reply"); fault.isNotEmpty())
        return fault;

    const auto reply = twitter::TwitterJson::parse (text);

    if (auto fault =
            describeSearchFault<twitter::TwitterV2SearchResultAnalyzer> (reply, reply["data"], "search");
        fault.isNotEmpty())
        return fault;

    const auto tweet = twitter::TweetV2JsonAnalyzer::forReply (reply);
    return describeSingleTweetFault (tweet.isSuccess(), tweet.getTweet(), "posted tweet");
}
} // namespace fuzz
