#include "twitter/emulator/EmulatorSearchEndpoints.h"

#include "twitter/emulator/EmulatorDocuments.h"
#include "twitter/emulator/EmulatorTweetDocuments.h"

namespace twitter
{
namespace
{
constexpr auto v1 = TwitterDialect::v1_1;
constexpr auto v2 = TwitterDialect::v2;
constexpr auto invalidRequestProblem = "https://api.twitter.com/2/problems/invalid-request";

EmulatorResponse refuse (TwitterDialect dialect, int status, int v1Code, const std::string& message,
                         const std::string& problemType = {})
{
    return EmulatorResponse::json (
        EmulatorDocuments::makeError (dialect, status, v1Code, message, problemType), status);
}

EmulatorResponse answerV1Search (const EmulatedTweetStore& store, const EmulatorRequest& request)
{
    const auto query = request.getQueryValue ("q");

    if (query.empty())
        return refuse (v1, 400, 25, "Query parameters are missing.");

    const auto countText = request.getQueryValue ("count");
    const auto asked = countText.empty() ? 15 : juce::String (countText).getIntValue();
    const auto count = static_cast<size_t> (juce::jlimit (1, 100, asked));
    const auto page =
        store.search (query, EmulatedTweetStore::parseId (request.getQueryValue ("max_id")), count);
    return EmulatorResponse::json (
        EmulatorTweetDocuments::makeV1SearchReply (page, query, count, request.getOrigin()));
}

EmulatorResponse answerV2Search (const EmulatedTweetStore& store, const EmulatorRequest& request)
{
    const auto query = request.getQueryValue ("query");
    const auto sizeText = request.getQueryValue ("max_results");
    const auto size = sizeText.empty() ? 10 : juce::String (sizeText).getIntValue();
    const auto untilText = request.getQueryValue ("until_id");
    const auto token = request.getQueryValue ("next_token");
    const auto untilId = EmulatedTweetStore::parseId (untilText);
    const auto tokenId = token.empty() ? 0 : juce::String (token).getHexValue64();

    if (query.empty() || size < 10 || size > 100 || (! untilText.empty() && untilId == 0) ||
        (! token.empty() && tokenId <= 0))
        return refuse (v2, 400, 400, "One or more parameters to your request was invalid.",
                       invalidRequestProblem);

    // until_id is exclusive; a next token names the highest id of the next page.
    auto maxId = untilId != 0 ? untilId - 1 : 0;
    if (tokenId > 0 && (maxId == 0 || static_cast<std::uint64_t> (tokenId) < maxId))
        maxId = static_cast<std::uint64_t> (tokenId);

    const auto page = store.search (query, maxId, static_cast<size_t> (size));
    const auto nextToken =
        page.hasOlder
            ? juce::String::toHexString (static_cast<juce::int64> (page.tweets.back().id - 1)).toStdString()
            : std::string();
    const auto expansions = EmulatorDocuments::splitFields (request.getQueryValue ("expansions"));
    return EmulatorResponse::json (EmulatorTweetDocuments::makeV2SearchReply (
        page, EmulatorDocuments::splitFields (request.getQueryValue ("tweet.fields")),
        EmulatorDocuments::splitFields (request.getQueryValue ("user.fields")),
        expansions.count ("author_id") != 0, nextToken, request.getOrigin()));
}
} // namespace

void EmulatorSearchEndpoints::addRoutes (EmulatorRouter& router, const EmulatedTweetStore& store)
{
    router.add ({HttpMethod::get, "/1.1/search/tweets.json", EmulatorArea::api, v1,
                 EmulatorSigning::accessToken,
                 [&store] (const EmulatorRequest& request, const EmulatorCaller&)
                 { return answerV1Search (store, request); }});
    router.add ({HttpMethod::get, "/2/tweets/search/recent", EmulatorArea::api, v2,
                 EmulatorSigning::accessToken,
                 [&store] (const EmulatorRequest& request, const EmulatorCaller&)
                 { return answerV2Search (store, request); }});
}
} // namespace twitter
