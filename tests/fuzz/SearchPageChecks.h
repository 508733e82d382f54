#pragma once

// The per-input check of the search page fuzz target, shared with the test
// that replays its corpus and the table test of the page readers: a page
// reader may refuse any reply (the task then reads it the older way), but a
// reply it takes must give exactly the tweets the judgement and the analysis
// of the value tree give.

#include "fuzz/TwitterReplyChecks.h"
#include "twitter/TwitterReplyJudgement.h"
#include "twitter/TwitterSearchPageReader.h"
#include "twitter/TwitterV2SearchPageReader.h"

#include <optional>
#include <string>

namespace fuzz
{
/** The tweets of a search reply as the task reads one the page readers
    refuse; nothing when the task fails on it. */
template <typename ReplyAnalyzer, typename SearchAnalyzer>
std::optional<std::vector<twitter::Tweet>> readSearchPageAsBefore (const std::string& body)
{
    const auto text = twitter::TwitterReplyJudgement::toReplyText (body);

    if (! ReplyAnalyzer (text).isSuccess())
        return std::nullopt;

    SearchAnalyzer analyzer (twitter::TwitterJson::parse (text));

    if (! analyzer.analyze())
        return std::nullopt;

    return analyzer.getTweets();
}

/** Whether the task's page reader takes the body, as the task hands it over. */
template <typename PageReader>
bool readSearchPage (PageReader& reader, const std::string& body)
{
    return reader.read (body.data(), body.size());
}

template <typename PageReader, typename ReplyAnalyzer, typename SearchAnalyzer>
juce::String describePageReaderFault (const std::string& body, const juce::String& where)
{
    PageReader reader;

    if (! readSearchPage (reader, body))
        return reader.getTweets().empty() ? juce::String() : where + ": a refused reply left tweets";

    const auto before = readSearchPageAsBefore<ReplyAnalyzer, SearchAnalyzer> (body);

    if (! before.has_value())
        return where + ": took a reply the older reading fails on";

    if (*before != reader.getTweets())
        return where + ": read other tweets than the older reading";

    return describeTweetsFault (reader.getTweets(), where);
}

/** Feeds the bytes to both dialects' page readers. */
inline juce::String checkSearchPage (const void* data, size_t size)
{
    const std::string body (static_cast<const char*> (data), size);

    if (auto fault = describePageReaderFault<twitter::TwitterSearchPageReader, twitter::TwitterReplyAnalyzer,
                                             twitter::TwitterSearchResultAnalyzer> (body, "API 1.1 page");
        fault.isNotEmpty())
        return fault;

    return describePageReaderFault<twitter::TwitterV2SearchPageReader, twitter::TwitterV2ReplyAnalyzer,
                                   twitter::TwitterV2SearchResultAnalyzer> (body, "API 2 page");
}
} // namespace fuzz
