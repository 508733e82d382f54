#include "twitter/TwitterConnection.h"

#include "base/JsonWriter.h"
#include "twitter/OAuthTokenReply.h"
#include "twitter/TwitterResultCode.h"

#include <algorithm>

namespace twitter
{
namespace
{
constexpr auto v2UserFields = "name,username,profile_image_url";

std::string encode (const std::string& text)
{
    return OAuthParameters::percentEncode (text);
}

HttpResponse notSent (std::string why)
{
    HttpResponse response;
    response.resultCode = TwitterResultErrorInternal;
    response.failure = HttpFailure::notSent;
    response.errorText = std::move (why);
    return response;
}

// The decimal id one above id, so that v2's exclusive until_id keeps the
// tweet v1.1's inclusive max_id keeps. Anything but digits is left as it is.
std::string nextIdAbove (std::string id)
{
    if (id.empty() || ! std::all_of (id.begin(), id.end(), [] (char c) { return c >= '0' && c <= '9'; }))
        return id;

    for (auto digit = id.rbegin(); digit != id.rend(); ++digit)
    {
        if (*digit != '9')
        {
            ++*digit;
            return id;
        }

        *digit = '0';
    }

    return "1" + id;
}

std::string jsonObjectWith (const char* name, const std::string& value)
{
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty (name, juce::String::fromUTF8 (value.data(), static_cast<int> (value.size())));
    return JsonWriter::toString (juce::var (object.release()), true);
}

bool isSuccessStatus (const HttpResponse& response)
{
    return response.isComplete() && response.status >= 200 && response.status < 300;
}
} // namespace

TwitterConnection::TwitterConnection (const TwitterServiceSettings& settingsToUse)
{
    setSettings (settingsToUse);
}

void TwitterConnection::setSettings (const TwitterServiceSettings& newSettings)
{
    if (transport == nullptr || newSettings.caFile != settings.caFile)
        transport = std::make_unique<HttpTransport> (newSettings.caFile.toStdString());

    settings = newSettings;
    apiBase = makeApiBase();
    signer.setConsumerKey (settings.consumerKey.toStdString());
    signer.setConsumerSecret (settings.consumerSecret.toStdString());
}

void TwitterConnection::setAccessToken (std::string key, std::string secret)
{
    signer.setTokenKey (std::move (key));
    signer.setTokenSecret (std::move (secret));
}

std::string TwitterConnection::makeApiBase() const
{
    auto base = settings.apiBaseUrl.toStdString();

    while (! base.empty() && base.back() == '/')
        base.pop_back();

    return base;
}

HttpResponse TwitterConnection::send (HttpMethod method, const std::string& pathAndQuery,
                                      HttpBodyKind bodyKind, std::string body,
                                      const OAuthSigner::Extras& extras)
{
    if (! settings.hasConsumerKeys())
        return notSent (missingKeysMessage);

    HttpRequest request{method, apiBase + pathAndQuery, bodyKind, std::move (body), {}};

    if (! signer.sign (request, extras))
        return notSent ("No random nonce could be made to sign the request.");

    return transport->perform (request);
}

HttpResponse TwitterConnection::searchPage (const std::string& query, int count, const std::string& maxId)
{
    if (isV2())
    {
        const auto pageSize = std::clamp (count, minimumV2PageSize, maximumV2PageSize);
        std::string pathAndQuery = "/2/tweets/search/recent?query=" + encode (query) +
                                   "&max_results=" + std::to_string (pageSize) +
                                   "&tweet.fields=created_at,entities,author_id&expansions=author_id"
                                   "&user.fields=" +
                                   encode (v2UserFields);

        if (! maxId.empty())
            pathAndQuery += "&until_id=" + encode (nextIdAbove (maxId));

        return send (HttpMethod::get, pathAndQuery);
    }

    std::string pathAndQuery = "/1.1/search/tweets.json?q=" + encode (query) +
                               "&result_type=mixed&count=" + std::to_string (count) + "&";

    if (! maxId.empty())
        pathAndQuery += "max_id=" + encode (maxId) + "&";

    return send (HttpMethod::get, pathAndQuery + "include_entities=true");
}

HttpResponse TwitterConnection::search (const std::string& query, int count)
{
    return searchPage (query, count, {});
}

HttpResponse TwitterConnection::searchOlder (const std::string& query, int count, const std::string& maxId)
{
    return searchPage (query, count, maxId);
}

HttpResponse TwitterConnection::statusUpdate (const std::string& text)
{
    if (text.empty())
        return notSent ("The tweet's text is empty.");

    if (isV2())
        return send (HttpMethod::post, "/2/tweets", HttpBodyKind::json, jsonObjectWith ("text", text));

    return send (HttpMethod::post, "/1.1/statuses/update.json", HttpBodyKind::form,
                 "status=" + encode (text));
}

HttpResponse TwitterConnection::retweetById (const std::string& id)
{
    if (id.empty())
        return notSent ("The tweet id is empty.");

    if (isV2())
    {
        if (userId.empty())
            return notSent ("The authorized account's user id is not known.");

        return send (HttpMethod::post, "/2/users/" + encode (userId) + "/retweets", HttpBodyKind::json,
                     jsonObjectWith ("tweet_id", id));
    }

    // The older service wants a body on this POST; its content is not read.
    return send (HttpMethod::post, "/1.1/statuses/retweet/" + encode (id) + ".json", HttpBodyKind::form,
                 "text=dummy");
}

HttpResponse TwitterConnection::statusDestroyById (const std::string& id)
{
    if (id.empty())
        return notSent ("The tweet id is empty.");

    return send (HttpMethod::del,
                 isV2() ? "/2/tweets/" + encode (id) : "/1.1/statuses/destroy/" + encode (id) + ".json");
}

HttpResponse TwitterConnection::verifyCredentials()
{
    if (isV2())
        return send (HttpMethod::get, std::string ("/2/users/me?user.fields=") + encode (v2UserFields));

    return send (HttpMethod::get, "/1.1/account/verify_credentials.json");
}

HttpResponse TwitterConnection::getConfiguration()
{
    if (! isV2())
        return send (HttpMethod::get, "/1.1/help/configuration.json");

    if (! settings.hasConsumerKeys())
        return notSent (missingKeysMessage);

    HttpResponse response;
    response.status = 200;
    response.headers["content-type"] = "application/json";
    response.body = "{\"short_url_length\":" + std::to_string (v2ShortUrlLength) +
                    ",\"short_url_length_https\":" + std::to_string (v2ShortUrlLength) + "}";
    return response;
}

HttpResponse TwitterConnection::requestToken (std::string& authorizeUrl)
{
    authorizeUrl.clear();
    setAccessToken ({}, {});

    OAuthSigner::Extras extras;
    extras.callback = "oob"; // without it the service never shows the PIN
    auto response = send (HttpMethod::post, "/oauth/request_token", HttpBodyKind::none, {}, extras);
    OAuthTokenReply reply;

    if (isSuccessStatus (response) && reply.parse (response.body))
    {
        setAccessToken (reply.tokenKey, reply.tokenSecret);
        authorizeUrl = apiBase + "/oauth/authorize?oauth_token=" + encode (reply.tokenKey);
    }

    return response;
}

HttpResponse TwitterConnection::accessToken()
{
    OAuthSigner::Extras extras;
    extras.withVerifier = true;
    auto response = send (HttpMethod::post, "/oauth/access_token", HttpBodyKind::none, {}, extras);
    OAuthTokenReply reply;

    if (isSuccessStatus (response) && reply.parse (response.body))
    {
        setAccessToken (reply.tokenKey, reply.tokenSecret);
        userId = reply.userId;
        screenName = reply.screenName;
    }

    return response;
}
} // namespace twitter
