#include "twitter/emulator/EmulatorTweetEndpoints.h"

#include "base/JsonWriter.h"
#include "twitter/emulator/EmulatorDocuments.h"
#include "twitter/emulator/EmulatorSearchEndpoints.h"
#include "twitter/emulator/EmulatorTweetDocuments.h"
#include "twitter/OAuthParameters.h"
#include "twitter/TwitterJson.h"

namespace twitter
{
namespace
{
using Outcome = EmulatedTweetStore::Outcome;

constexpr auto notFoundProblem = "https://api.twitter.com/2/problems/resource-not-found";
constexpr auto invalidRequestProblem = "https://api.twitter.com/2/problems/invalid-request";

EmulatorResponse refuse (TwitterDialect dialect, int status, int v1Code, const std::string& message,
                         const std::string& problemType = {})
{
    return EmulatorResponse::json (
        EmulatorDocuments::makeError (dialect, status, v1Code, message, problemType), status);
}

EmulatorResponse unauthorized (TwitterDialect dialect)
{
    return EmulatorResponse::json (EmulatorDocuments::makeError (dialect, 401), 401);
}

/** The refusal for an outcome other than done. */
EmulatorResponse refuse (TwitterDialect dialect, Outcome outcome, const std::string& id)
{
    switch (outcome)
    {
    case Outcome::duplicate:
        return dialect == TwitterDialect::v2
                   ? refuse (dialect, 403, 187,
                             "You are not allowed to create a Tweet with duplicate content.")
                   : refuse (dialect, 403, 187, "Status is a duplicate.");
    case Outcome::tooLong:
        return refuse (dialect, dialect == TwitterDialect::v2 ? 400 : 403, 186,
                       "Tweet needs to be a bit shorter.",
                       dialect == TwitterDialect::v2 ? invalidRequestProblem : "");
    case Outcome::notOwn:
        return refuse (dialect, 403, 183, "You may not delete another user's status.");
    case Outcome::alreadyRetweeted:
        return refuse (dialect, 403, 327, "You have already retweeted this Tweet.");
    case Outcome::notFound:
    case Outcome::done:
        break;
    }

    return dialect == TwitterDialect::v2
               ? refuse (dialect, 404, 144, "Could not find tweet with id: [" + id + "].", notFoundProblem)
               : refuse (dialect, 404, 144, "No status found with that ID.");
}

/** The id of a ":id.json" segment. */
std::string idOfJsonSegment (const EmulatorRequest& request)
{
    const auto segment =
        request.pathParameters.count ("id.json") != 0 ? request.pathParameters.at ("id.json") : std::string();
    const std::string suffix = ".json";
    const bool hasSuffix = segment.size() > suffix.size() &&
                           segment.compare (segment.size() - suffix.size(), suffix.size(), suffix) == 0;
    return hasSuffix ? segment.substr (0, segment.size() - suffix.size()) : std::string();
}

std::string findFormValue (const std::string& body, const std::string& name)
{
    size_t start = 0;

    while (start <= body.size())
    {
        const auto end = std::min (body.find ('&', start), body.size());
        const auto pair = body.substr (start, end - start);
        const auto equals = pair.find ('=');

        if (equals != std::string::npos &&
            OAuthParameters::percentDecode (pair.substr (0, equals), true) == name)
            return OAuthParameters::percentDecode (pair.substr (equals + 1), true);

        start = end + 1;
    }

    return {};
}

std::string findJsonText (const std::string& body, const char* name)
{
    // Read as the client reads the service's replies: an escaped surrogate
    // pair, as the client writes a character beyond U+FFFF, must become that
    // character.
    const auto document =
        TwitterJson::parse (juce::String::fromUTF8 (body.data(), static_cast<int> (body.size())));
    return document.getDynamicObject() != nullptr && document[name].isString()
               ? document[name].toString().toStdString()
               : std::string();
}

/** The user's own tweet as v1.1 answers with it, the retweeted one inside a retweet. */
EmulatorResponse answerV1Tweet (const EmulatedTweetStore& store, const EmulatedTweet& tweet,
                                const EmulatorRequest& request)
{
    EmulatedTweet original;
    const bool isRetweet = tweet.retweetOf != 0 && store.find (tweet.retweetOf, original);
    return EmulatorResponse::json (JsonWriter::toString (
        EmulatorTweetDocuments::makeV1Tweet (tweet, isRetweet ? &original : nullptr, request.getOrigin()),
        true));
}

juce::var makeFlag (const char* name, bool value)
{
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty (name, value);
    return object.release();
}
} // namespace

void EmulatorTweetEndpoints::addRoutes (EmulatorRouter& router, EmulatedTweetStore& store)
{
    EmulatorSearchEndpoints::addRoutes (router, store);
    addV1Routes (router, store);
    addV2Routes (router, store);
}

void EmulatorTweetEndpoints::addV1Routes (EmulatorRouter& router, EmulatedTweetStore& store)
{
    constexpr auto v1 = TwitterDialect::v1_1;
    const auto add = [&router] (HttpMethod method, const char* pattern, EmulatorHandler handler) {
        router.add (
            {method, pattern, EmulatorArea::api, v1, EmulatorSigning::accessToken, std::move (handler)});
    };

    add (HttpMethod::post, "/1.1/statuses/update.json",
         [&store] (const EmulatorRequest& request, const EmulatorCaller& caller)
         {
             const auto text = findFormValue (request.body, "status");

             if (caller.userId.empty())
                 return unauthorized (v1);
             if (text.empty())
                 return refuse (v1, 400, 170, "Missing required parameter: status.");

             EmulatedTweet made;
             const auto outcome = store.post (caller.userId, text, made);
             return outcome == Outcome::done ? answerV1Tweet (store, made, request)
                                             : refuse (v1, outcome, {});
         });

    add (HttpMethod::post, "/1.1/statuses/retweet/:id.json",
         [&store] (const EmulatorRequest& request, const EmulatorCaller& caller)
         {
             if (caller.userId.empty())
                 return unauthorized (v1);

             EmulatedTweet made;
             const auto id = idOfJsonSegment (request);
             const auto outcome = store.retweet (caller.userId, EmulatedTweetStore::parseId (id), made);
             return outcome == Outcome::done ? answerV1Tweet (store, made, request)
                                             : refuse (v1, outcome, id);
         });

    // The service documents POST; the librarian's client sends DELETE (with an
    // empty body), which is answered the same.
    for (const auto method : {HttpMethod::post, HttpMethod::del})
        add (method, "/1.1/statuses/destroy/:id.json",
             [&store] (const EmulatorRequest& request, const EmulatorCaller& caller)
             {
                 if (caller.userId.empty())
                     return unauthorized (v1);

                 EmulatedTweet removed;
                 const auto id = idOfJsonSegment (request);
                 const auto outcome =
                     store.destroy (caller.userId, EmulatedTweetStore::parseId (id), removed);
                 return outcome == Outcome::done ? answerV1Tweet (store, removed, request)
                                                 : refuse (v1, outcome, id);
             });

    add (HttpMethod::get, "/1.1/help/configuration.json",
         [] (const EmulatorRequest&, const EmulatorCaller&)
         {
             return EmulatorResponse::json (
                 "{\"characters_reserved_per_media\":24,\"max_media_per_upload\":1,"
                 "\"short_url_length\":23,\"short_url_length_https\":23}");
         });
}

void EmulatorTweetEndpoints::addV2Routes (EmulatorRouter& router, EmulatedTweetStore& store)
{
    constexpr auto v2 = TwitterDialect::v2;
    const auto add = [&router] (HttpMethod method, const char* pattern, EmulatorHandler handler) {
        router.add (
            {method, pattern, EmulatorArea::api, v2, EmulatorSigning::accessToken, std::move (handler)});
    };

    add (HttpMethod::post, "/2/tweets",
         [&store] (const EmulatorRequest& request, const EmulatorCaller& caller)
         {
             const auto text = findJsonText (request.body, "text");

             if (caller.userId.empty())
                 return unauthorized (v2);
             if (text.empty())
                 return refuse (v2, 400, 400, "The text of the Tweet is missing.", invalidRequestProblem);

             EmulatedTweet made;
             const auto outcome = store.post (caller.userId, text, made);

             if (outcome != Outcome::done)
                 return refuse (v2, outcome, {});

             return EmulatorResponse::json (
                 EmulatorTweetDocuments::makeData (EmulatorTweetDocuments::makeV2Tweet (made, {})), 201);
         });

    add (HttpMethod::post, "/2/users/:id/retweets",
         [&store] (const EmulatorRequest& request, const EmulatorCaller& caller)
         {
             const auto id = findJsonText (request.body, "tweet_id");

             if (caller.userId.empty())
                 return unauthorized (v2);
             if (request.pathParameters.at ("id") != caller.userId)
                 return refuse (v2, 403, 200, "You are not permitted to retweet as another user.");

             EmulatedTweet made;
             const auto outcome = store.retweet (caller.userId, EmulatedTweetStore::parseId (id), made);

             // v2 answers a repeated retweet as the first one; v1.1 refuses it (327).
             if (outcome != Outcome::done && outcome != Outcome::alreadyRetweeted)
                 return refuse (v2, outcome, id);

             return EmulatorResponse::json (EmulatorTweetDocuments::makeData (makeFlag ("retweeted", true)));
         });

    add (HttpMethod::del, "/2/tweets/:id",
         [&store] (const EmulatorRequest& request, const EmulatorCaller& caller)
         {
             if (caller.userId.empty())
                 return unauthorized (v2);

             EmulatedTweet removed;
             const auto& id = request.pathParameters.at ("id");
             const auto outcome = store.destroy (caller.userId, EmulatedTweetStore::parseId (id), removed);
             return outcome == Outcome::done ? EmulatorResponse::json (EmulatorTweetDocuments::makeData (
                                                   makeFlag ("deleted", true)))
                                             : refuse (v2, outcome, id);
         });
}
} // namespace twitter
