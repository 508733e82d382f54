/*
 * Test helpers that drive the emulated service the way the client and a user's browser would.
 * TwitterEmulatorTestClient builds each request from a base URL plus a path, signs it with its
 * OAuthSigner, and sends it through its HttpTransport. authorize() runs the whole PIN flow: it
 * fills the signer with the request token, scrapes the authorize page's form and the PIN, then
 * swaps in the access token so later signAndSend calls act as the authorized user. The free
 * functions parse replies and pull the first regex group out of HTML, and readPinFromAuthorizePage
 * repeats the page-scraping half with its own transport.
 */
#include "twitter/TwitterEmulatorTestClient.h"

#include "twitter/OAuthTokenReply.h"

#include <gtest/gtest.h>

#include <regex>

namespace test
{
using twitter::HttpBodyKind;
using twitter::HttpMethod;

juce::var parseJson (const twitter::HttpResponse& response)
{
    juce::var document;
    const auto text = juce::String::fromUTF8 (response.body.data(), static_cast<int> (response.body.size()));
    // A body that fails to parse gives a void var, so callers indexing into it see void values
    // rather than a thrown error.
    return juce::JSON::parse (text, document).wasOk() ? document : juce::var();
}

std::string findFirst (const std::string& text, const std::string& pattern)
{
    std::smatch match;
    // Gives the empty string both when nothing matches and when the pattern has no capture group,
    // since match.size() is then 1.
    return std::regex_search (text, match, std::regex (pattern)) && match.size() > 1 ? match[1].str()
                                                                                     : std::string();
}

TwitterEmulatorTestClient::TwitterEmulatorTestClient (const twitter::TwitterEmulator& emulatorToUse,
                                                      const std::string& caFile)
    : transport (caFile)
    , emulator (&emulatorToUse)
{
    signer.setConsumerKey (emulatorToUse.getConsumerKey());
    signer.setConsumerSecret (emulatorToUse.getConsumerSecret());
}

TwitterEmulatorTestClient::TwitterEmulatorTestClient (std::string baseUrlToUse,
                                                      const std::string& consumerKey,
                                                      const std::string& consumerSecret)
    : baseUrl (std::move (baseUrlToUse))
{
    signer.setConsumerKey (consumerKey);
    signer.setConsumerSecret (consumerSecret);
}

twitter::HttpRequest TwitterEmulatorTestClient::makeRequest (HttpMethod method, const std::string& path,
                                                             HttpBodyKind kind, std::string body) const
{
    // The path is appended verbatim, so it may carry its own query string, as the authorize and
    // search paths do.
    return {method, getBaseUrl() + path, kind, std::move (body), {}};
}

twitter::HttpResponse TwitterEmulatorTestClient::signAndSend (twitter::HttpRequest request,
                                                              const twitter::OAuthSigner::Extras& extras)
{
    // A signing failure is only recorded, not fatal: the request is still sent
    // unsigned-or-partly-signed and the reply is returned.
    EXPECT_TRUE (signer.sign (request, extras));
    return transport.perform (request);
}

bool TwitterEmulatorTestClient::authorize()
{
    const auto requestToken =
        signAndSend (makeRequest (HttpMethod::post, "/oauth/request_token"), {"oob", false});
    twitter::OAuthTokenReply requestReply;
    EXPECT_EQ (requestToken.status, 200) << requestToken.body;
    // EXPECT macros record a failure but let the flow go on, so the explicit parse check below is
    // what actually stops it.
    EXPECT_NE (requestToken.body.find ("oauth_callback_confirmed=true"), std::string::npos)
        << requestToken.body;

    if (! requestReply.parse (requestToken.body))
        return false;

    // The page is read as a user would: the form behind the "Authorize app" button, then the PIN.
    const auto page =
        send (makeRequest (HttpMethod::get, "/oauth/authorize?oauth_token=" + requestReply.tokenKey));
    // The lazy [\s\S]*? stops at the first closing form tag, so only the first form whose opening
    // tag says method="post" is taken.
    const auto form = findFirst (page.body, R"((<form[^>]*method="post"[\s\S]*?</form>))");
    const auto action = findFirst (form, R"(action="([^"]+)\")");
    const auto token = findFirst (form, R"(name="oauth_token" value="([^"]*)\")");
    EXPECT_EQ (page.status, 200) << page.body;
    EXPECT_NE (form.find (R"(type="submit")"), std::string::npos) << page.body;
    EXPECT_NE (form.find (R"(value="Authorize app")"), std::string::npos) << page.body;

    const auto pinPage =
        send (makeRequest (HttpMethod::post, action, HttpBodyKind::form, "oauth_token=" + token));
    const auto pin = findFirst (pinPage.body, R"(<code[^>]*>(\d{7})</code>)");
    EXPECT_EQ (pinPage.status, 200) << pinPage.body;
    EXPECT_FALSE (pin.empty()) << pinPage.body;

    // The access-token request must be signed with the request token and the PIN as verifier, so
    // these three are set before it.
    signer.setTokenKey (requestReply.tokenKey);
    signer.setTokenSecret (requestReply.tokenSecret);
    signer.setVerifier (pin);
    const auto accessToken = signAndSend (makeRequest (HttpMethod::post, "/oauth/access_token"), {"", true});
    twitter::OAuthTokenReply accessReply;
    EXPECT_EQ (accessToken.status, 200) << accessToken.body;

    if (! accessReply.parse (accessToken.body))
        return false;

    signer.setTokenKey (accessReply.tokenKey);
    signer.setTokenSecret (accessReply.tokenSecret);
    // Clearing the verifier keeps it out of every later signed request once the access token is in
    // place.
    signer.setVerifier ({});
    userId = accessReply.userId;
    screenName = accessReply.screenName;
    return true;
}

std::string readPinFromAuthorizePage (const juce::String& authorizeUrl)
{
    // A separate transport built with defaults, with no CA file and no signer, so the page is
    // fetched like an unauthenticated browser would.
    twitter::HttpTransport browser;
    twitter::HttpRequest pageRequest;
    pageRequest.url = authorizeUrl.toStdString();
    const auto page = browser.perform (pageRequest);
    const auto form = findFirst (page.body, R"((<form[^>]*method="post"[\s\S]*?</form>))");
    const auto action = findFirst (form, R"(action="([^"]+)\")");
    const auto token = findFirst (form, R"(name="oauth_token" value="([^"]*)\")");

    // Keeps everything before "/oauth/", so a URL of the form base/oauth/authorize?oauth_token=…
    // yields base for resolving a relative form action.
    const auto base = authorizeUrl.upToFirstOccurrenceOf ("/oauth/", false, false).toStdString();
    twitter::HttpRequest press;
    press.method = twitter::HttpMethod::post;
    // rfind with position 0 is a starts-with test: an absolute action is used as is, anything else
    // is joined to base.
    press.url = action.rfind ("http", 0) == 0 ? action : base + action;
    press.bodyKind = twitter::HttpBodyKind::form;
    press.body = "oauth_token=" + token;
    // The PIN is the seven digits inside the first code element of the page the form post returns;
    // no match gives an empty string.
    return findFirst (browser.perform (press).body, R"(<code[^>]*>(\d{7})</code>)");
}
} // namespace test
