#include "twitter/OAuthSigner.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using twitter::HttpBodyKind;
using twitter::HttpMethod;
using twitter::HttpRequest;
using twitter::OAuthParameters;
using twitter::OAuthSigner;

std::string signatureOf (const std::string& header)
{
    const std::string field = "oauth_signature=\"";
    const auto start = header.find (field);

    if (start == std::string::npos)
        return {};

    const auto valueStart = start + field.size();
    return OAuthParameters::percentDecode (
        header.substr (valueStart, header.find ('"', valueStart) - valueStart), false);
}

TEST (OAuthPercentEncoding, EncodesEverythingButTheUnreservedCharacters)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Ladies + Gentlemen", "Ladies%20%2B%20Gentlemen"},
        {"An encoded string!", "An%20encoded%20string%21"},
        {"Dogs, Cats & Mice", "Dogs%2C%20Cats%20%26%20Mice"},
        {"\xE2\x98\x83", "%E2%98%83"},
        {"#TolmVESK \xE3\x81\x82", "%23TolmVESK%20%E3%81%82"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a=b&c/d?e%", "a%3Db%26c%2Fd%3Fe%25"},
        {std::string ("\0\x7f\xff", 3), "%00%7F%FF"},
    };

    for (const auto& [raw, encoded] : cases)
    {
        EXPECT_EQ (OAuthParameters::percentEncode (raw), encoded) << raw;
        EXPECT_EQ (OAuthParameters::percentDecode (encoded, false), raw) << encoded;
    }
}

TEST (OAuthPercentEncoding, DecodingKeepsBrokenEscapesAndReadsPlusOnlyInForms)
{
    EXPECT_EQ (OAuthParameters::percentDecode ("100%", false), "100%");
    EXPECT_EQ (OAuthParameters::percentDecode ("%4", false), "%4");
    EXPECT_EQ (OAuthParameters::percentDecode ("%zz%41", false), "%zzA");
    EXPECT_EQ (OAuthParameters::percentDecode ("2+q", true), "2 q");
    EXPECT_EQ (OAuthParameters::percentDecode ("2+q", false), "2+q");
}

// The example request of RFC 5849, section 3.4.1.
TEST (OAuthSignatureBaseString, MatchesThePublishedExample)
{
    const std::string url = "http://example.com/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b";
    OAuthParameters parameters;
    parameters.addEncodedPairs (OAuthSigner::getQuery (url), true);
    parameters.addEncodedPairs ("c2&a3=2+q", true);
    parameters.add ("oauth_consumer_key", "9djdj82h48djs9d2");
    parameters.add ("oauth_token", "kkk9d7dh3k39sjv7");
    parameters.add ("oauth_signature_method", "HMAC-SHA1");
    parameters.add ("oauth_timestamp", "137131201");
    parameters.add ("oauth_nonce", "7d8f3e4a");

    EXPECT_EQ (OAuthSigner::makeBaseString (HttpMethod::post, url, parameters),
               "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q"
               "%26a3%3Da%26b5%3D%253D%25253D%26c%2540%3D%26c2%3D%26oauth_consumer_"
               "key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_signature_m"
               "ethod%3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkk"
               "9d7dh3k39sjv7");
}

TEST (OAuthSignatureBaseString, NormalizesTheUrlAsTheProtocolSays)
{
    const std::pair<std::string, std::string> cases[] = {
        {"HTTP://EXAMPLE.COM:80/r%20v/X?id=123", "http://example.com/r%20v/X"},
        {"https://www.example.net:8080/?q=1", "https://www.example.net:8080/"},
        {"https://api.x.com:443/2/tweets#top", "https://api.x.com/2/tweets"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
    };

    for (const auto& [url, baseUri] : cases)
        EXPECT_EQ (OAuthSigner::makeBaseString (HttpMethod::get, url, {}),
                   "GET&" + OAuthParameters::percentEncode (baseUri) + "&")
            << url;
}

// The three requests of RFC 5849, section 1.2 (the protocol's example has no oauth_version).
TEST (OAuthSignature, MatchesThePublishedExampleRequests)
{
    struct Case
    {
        HttpMethod method;
        std::string url;
        std::vector<std::pair<std::string, std::string>> oauth;
        std::string tokenSecret, expected;
    };

    const Case cases[] = {
        {HttpMethod::post,
         "https://photos.example.net/initiate",
         {{"oauth_timestamp", "137131200"},
          {"oauth_nonce", "wIjqoS"},
          {"oauth_callback", "http://printer.example.com/ready"}},
         "",
         "74KNZJeDHnMBp0EMJ9ZHt/XKycU="},
        {HttpMethod::post,
         "https://photos.example.net/token",
         {{"oauth_token", "hh5s93j4hdidpola"},
          {"oauth_timestamp", "137131201"},
          {"oauth_nonce", "walatlh"},
          {"oauth_verifier", "hfdp7dh39dks9884"}},
         "hdhd0244k9j7ao03",
         "gKgrFCywp7rO0OXSjdot/IHF7IU="},
        {HttpMethod::get,
         "http://photos.example.net/photos?file=vacation.jpg&size=original",
         {{"oauth_token", "nnch734d00sl2jdk"}, {"oauth_timestamp", "137131202"}, {"oauth_nonce", "chapoH"}},
         "pfkkdhi9sl3r4s00",
         "MdpQcU8iPSUjWoN/UDMsK2sui9I="},
    };

    for (const auto& c : cases)
    {
        OAuthParameters parameters;
        parameters.addEncodedPairs (OAuthSigner::getQuery (c.url), true);
        parameters.add ("oauth_consumer_key", "dpf43f3p2l4k3l03");
        parameters.add ("oauth_signature_method", "HMAC-SHA1");

        for (const auto& [name, value] : c.oauth)
            parameters.add (name, value);

        EXPECT_EQ (OAuthSigner::makeSignature (OAuthSigner::makeBaseString (c.method, c.url, parameters),
                                               "kd94hf93k423kf44", c.tokenSecret),
                   c.expected)
            << c.url;
    }
}

class OAuthSignerFixture : public ::testing::Test
{
protected:
    OAuthSignerFixture()
    {
        signer.setConsumerKey ("xvz1evFS4wEEPTGEFPHBog");
        signer.setConsumerSecret ("kAcSOqF21Fu85e7zjz7ZN2U4ZRhfV3WpwPAoE3Z7kBw");
    }

    void useServiceExampleToken()
    {
        signer.setTokenKey ("370773112-GmHxMAgYyLbNEtIKZeRNFsMKPR9EyMZeS9weJAEb");
        signer.setTokenSecret ("LswwdoUaIvS8ltyTt5jkRh4J50vUPVVHtR2YPi5kE");
    }

    std::string headerFor (const HttpRequest& request,
                           const OAuthSigner::Extras& extras = OAuthSigner::Extras())
    {
        return signer.createAuthorizationHeader (request, extras, nonce, timestamp);
    }

    OAuthSigner signer;
    std::string nonce = "0123456789abcdef0123456789abcdef";
    std::string timestamp = "1700000000";
};

// The service's own "Creating a signature" example: a query parameter and a form body.
TEST_F (OAuthSignerFixture, SignsTheServiceExampleRequest)
{
    useServiceExampleToken();
    nonce = "kYjzVBB8Y0ZFabxSWbWovY3uYSQ2pTgmZeNu2VS4cg";
    timestamp = "1318622958";
    const HttpRequest request{
        HttpMethod::post,
        "https://api.twitter.com/1.1/statuses/update.json?include_entities=true",
        HttpBodyKind::form,
        "status=" + OAuthParameters::percentEncode ("Hello Ladies + Gentlemen, a signed OAuth request!"),
        {}};

    const auto header = headerFor (request);

    EXPECT_EQ (header, "OAuth oauth_consumer_key=\"xvz1evFS4wEEPTGEFPHBog\","
                       "oauth_nonce=\"kYjzVBB8Y0ZFabxSWbWovY3uYSQ2pTgmZeNu2VS4cg\","
                       "oauth_signature=\"hCtSmYh%2BiHYCEqBWrE7C7hYmtUk%3D\","
                       "oauth_signature_method=\"HMAC-SHA1\",oauth_timestamp=\"1318622958\","
                       "oauth_token=\"370773112-GmHxMAgYyLbNEtIKZeRNFsMKPR9EyMZeS9weJAEb\","
                       "oauth_version=\"1.0\"");
}

// Expected signatures below were computed by an independent implementation
// (Python's oauthlib) from the same parameters.
TEST_F (OAuthSignerFixture, SignsTheCallbackOnTheRequestTokenRequest)
{
    const HttpRequest request{
        HttpMethod::post, "https://api.x.com/oauth/request_token", HttpBodyKind::none, {}, {}};
    OAuthSigner::Extras extras;
    extras.callback = "oob";

    const auto header = headerFor (request, extras);

    EXPECT_NE (header.find ("oauth_callback=\"oob\""), std::string::npos);
    EXPECT_EQ (header.find ("oauth_token="), std::string::npos);
    EXPECT_EQ (signatureOf (header), "kYbDJxasbkmET15uFv8DX6+Zr2E=");
}

TEST_F (OAuthSignerFixture, SendsTheVerifierOnlyWhenAsked)
{
    signer.setTokenKey ("reqtoken");
    signer.setTokenSecret ("reqsecret");
    signer.setVerifier ("1234567");
    const HttpRequest request{
        HttpMethod::post, "https://api.x.com/oauth/access_token", HttpBodyKind::none, {}, {}};
    OAuthSigner::Extras withVerifier;
    withVerifier.withVerifier = true;

    const auto accessHeader = headerFor (request, withVerifier);
    const auto otherHeader = headerFor (request);

    EXPECT_NE (accessHeader.find ("oauth_verifier=\"1234567\""), std::string::npos);
    EXPECT_EQ (signatureOf (accessHeader), "x05CmlxbowhPp10aOgkkHAiqQMw=");
    EXPECT_EQ (otherHeader.find ("oauth_verifier"), std::string::npos);
}

TEST_F (OAuthSignerFixture, SignsParametersFarLongerThanFourKilobytes)
{
    useServiceExampleToken();
    std::string status;

    for (int i = 0; i < 700; ++i)
        status += "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86 #&+=%";

    const HttpRequest request{HttpMethod::post,
                              "https://api.x.com/1.1/statuses/update.json",
                              HttpBodyKind::form,
                              "status=" + OAuthParameters::percentEncode (status),
                              {}};

    ASSERT_GT (status.size(), 10000u);
    EXPECT_EQ (signatureOf (headerFor (request)), "Obx03W7R5FQV/0la1t/8LMSDkOg=");
}

TEST_F (OAuthSignerFixture, HashesASecretLongerThanTheHmacBlock)
{
    signer.setConsumerSecret (std::string (100, 'k'));
    signer.setTokenKey ("");
    signer.setTokenSecret (std::string (50, 't'));
    const HttpRequest request{
        HttpMethod::get, "https://api.x.com/1.1/account/verify_credentials.json", HttpBodyKind::none, {}, {}};

    EXPECT_EQ (signatureOf (headerFor (request)), "As6agJFltoezuOXQybRLG4KYW6s=");
}

TEST_F (OAuthSignerFixture, SignsFormBodiesButNotJsonBodies)
{
    useServiceExampleToken();
    const std::string url = "https://api.x.com/2/tweets";
    const auto bodiless = headerFor ({HttpMethod::post, url, HttpBodyKind::none, {}, {}});

    EXPECT_EQ (headerFor ({HttpMethod::post, url, HttpBodyKind::json, "{\"text\": \"a=b\"}", {}}), bodiless);
    EXPECT_NE (headerFor ({HttpMethod::post, url, HttpBodyKind::form, "text=a", {}}), bodiless);
    EXPECT_NE (headerFor ({HttpMethod::post, url + "?text=a", HttpBodyKind::none, {}, {}}), bodiless);
    EXPECT_NE (headerFor ({HttpMethod::del, url, HttpBodyKind::none, {}, {}}), bodiless);
}

TEST_F (OAuthSignerFixture, EveryRequestGetsItsOwnLongRandomNonce)
{
    std::set<std::string> nonces;
    HttpRequest request{HttpMethod::get, "https://api.x.com/2/users/me", HttpBodyKind::none, {}, {}};

    // Far more requests than one second holds: a nonce made from the time would repeat.
    for (int i = 0; i < 1000; ++i)
    {
        ASSERT_TRUE (signer.sign (request));
        EXPECT_GE (signer.getNonce().size(), 32u);
        EXPECT_NE (request.authorization.find ("oauth_nonce=\"" + signer.getNonce() + "\""),
                   std::string::npos);
        nonces.insert (signer.getNonce());
    }

    EXPECT_EQ (nonces.size(), 1000u);
}
} // namespace
