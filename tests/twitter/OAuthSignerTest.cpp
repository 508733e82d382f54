#include "twitter/OAuthSigner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using twitter::HttpBodyKind;
using twitter::HttpMethod;
using twitter::HttpRequest;
using twitter::OAuthParameters;
using twitter::OAuthSigner;

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The protocol's normalization written plainly, as a yardstick for the
// signer's own: each decoded pair encoded, the pairs sorted by encoded name,
// then encoded value, and joined.
std::string joinSortedEncoded (const Pairs& decoded, const std::string& separator, bool quoteValues)
{
    Pairs encoded;

    for (const auto& [name, value] : decoded)
        encoded.emplace_back (OAuthParameters::percentEncode (name), OAuthParameters::percentEncode (value));

    std::sort (encoded.begin(), encoded.end());
    std::string joined;

    for (const auto& [name, value] : encoded)
    {
        if (! joined.empty())
            joined += separator;

        joined += name + (quoteValues ? "=\"" + value + "\"" : "=" + value);
    }

    return joined;
}

// The pairs of an encoded query or form body, decoded ("+" a space).
Pairs decodedPairsOf (const std::string& encoded)
{
    Pairs decoded;
    size_t start = 0;

    while (start <= encoded.size())
    {
        const auto end = std::min (encoded.find ('&', start), encoded.size());
        const auto piece = encoded.substr (start, end - start);
        start = end + 1;

        if (piece.empty())
            continue;

        const auto equals = std::min (piece.find ('='), piece.size());
        decoded.emplace_back (OAuthParameters::percentDecode (piece.substr (0, equals), true),
                              equals < piece.size()
                                  ? OAuthParameters::percentDecode (piece.substr (equals + 1), true)
                                  : std::string());
    }

    return decoded;
}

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

TEST (OAuthPercentEncoding, ReencodingIsDecodingThenEncoding)
{
    const std::string encodedTexts[] = {
        "",
        "plain-._~09AZaz",
        "%E3%81%82%20%2B",
        "%e3%81%82",
        "%7e%7E~",
        "a+b%2Bc",
        "!*'()",
        "100%",
        "%4",
        "%zz%41",
        "%%41",
        "%",
        "a%2",
        std::string ("\0\xff ", 3),
    };

    for (const auto& encoded : encodedTexts)
    {
        for (const auto plusIsSpace : {false, true})
        {
            std::string written (OAuthParameters::maximumEncodedSize (encoded), '\0');
            const auto* end = OAuthParameters::writeReencoded (written.data(), encoded, plusIsSpace);
            written.resize (static_cast<size_t> (end - written.data()));

            EXPECT_EQ (written,
                       OAuthParameters::percentEncode (OAuthParameters::percentDecode (encoded, plusIsSpace)))
                << encoded << (plusIsSpace ? " (form)" : "");
        }
    }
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

TEST (OAuthSignatureBaseString, NormalizesTrickyParametersAsThePlainReadingDoes)
{
    // Encoded queries: repeated names and values, empty names and values,
    // reserved and non-ASCII bytes, lower-case and broken escapes, names that
    // only sort equal (or apart) once encoded, and a "+" read as a space.
    const std::string queries[] = {
        "a=2&a=1&a=2&a=10&b=",
        "a&=x&&b=&=&c",
        "q=%E3%81%82%20%2B&r=!*'()&s=%00%7f%FF",
        "%61=2&a=1&%7e=1&~=0&%7E=2",
        "%7F=1&a=1&~=1&%20=1&+=2&A=1&%25=1",
        "x=%zz&y=100%&z=%4&w=%%41",
        "status=Hello+Ladies+%2B+Gentlemen&p=a+b%2Bc",
        "oauth_token=extra&oauth_nonce=&z=%3D%26%3D",
        "k=v#fragment&hidden=1",
    };

    for (const auto& query : queries)
    {
        const auto url = "https://api.x.com/1.1/r?" + query;
        OAuthParameters parameters;
        parameters.addEncodedPairs (OAuthSigner::getQuery (url), true);
        parameters.add ("oauth_consumer_key", "key with space/+");
        parameters.add ("", "");

        auto decoded = decodedPairsOf (query.substr (0, query.find ('#')));
        decoded.emplace_back ("oauth_consumer_key", "key with space/+");
        decoded.emplace_back ("", "");
        const auto normalized = joinSortedEncoded (decoded, "&", false);

        EXPECT_EQ (parameters.toNormalizedString(), normalized) << query;
        EXPECT_EQ (parameters.toHeaderFields(), joinSortedEncoded (decoded, ",", true)) << query;
        EXPECT_EQ (OAuthSigner::makeBaseString (HttpMethod::post, url, parameters),
                   "POST&" + OAuthParameters::percentEncode ("https://api.x.com/1.1/r") + "&" +
                       OAuthParameters::percentEncode (normalized))
            << query;
    }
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

// One signer signs request after request, its keys changing between them, and
// each header is the one the plain reading of the protocol gives.
TEST_F (OAuthSignerFixture, EachHeaderIsThePlainReadingsWhateverCameBefore)
{
    struct Case
    {
        HttpMethod method;
        std::string url;
        HttpBodyKind bodyKind;
        std::string body;
        std::string consumerKey, consumerSecret, tokenKey, tokenSecret, callback, verifier;
        std::string baseUri;
    };

    const Case cases[] = {
        {HttpMethod::get,
         "https://API.x.com:443/2/tweets/search/recent?query=%23TolmVESK%20%E9%9F%B3&max_results=100"
         "&tweet.fields=created_at%2Centities&until_id=19",
         HttpBodyKind::none,
         {},
         "ck",
         "cs",
         "tk",
         "ts",
         {},
         {},
         "https://api.x.com/2/tweets/search/recent"},
        {HttpMethod::post,
         "http://127.0.0.1:8080/1.1/statuses/update.json?a=1&a=1&b",
         HttpBodyKind::form,
         "status=a+b%2Bc%7e&a=0&=&&oauth_token=x",
         "ck",
         "cs",
         "tk",
         "other ts",
         {},
         {},
         "http://127.0.0.1:8080/1.1/statuses/update.json"},
        {HttpMethod::post,
         "https://api.x.com/2/tweets",
         HttpBodyKind::json,
         "{\"text\": \"a=b&c\"}",
         "key/+=",
         "secret &%",
         "",
         "",
         {},
         {},
         "https://api.x.com/2/tweets"},
        {HttpMethod::post,
         "https://api.x.com/oauth/request_token",
         HttpBodyKind::none,
         {},
         "ck",
         "cs",
         "",
         "",
         "oob",
         {},
         "https://api.x.com/oauth/request_token"},
        {HttpMethod::post,
         "https://api.x.com/oauth/access_token",
         HttpBodyKind::none,
         {},
         "ck",
         "cs",
         "request token",
         "request secret",
         "http://cb.example/?a=1&b=%20",
         "12 34",
         "https://api.x.com/oauth/access_token"},
        {HttpMethod::del,
         "https://api.x.com/2/tweets/1800000000000000001?%7F=%ZZ&~=+#top",
         HttpBodyKind::form,
         "x=1",
         "ck",
         "cs",
         "tk",
         "ts",
         {},
         {},
         "https://api.x.com/2/tweets/1800000000000000001"},
        {HttpMethod::get,
         "https://api.x.com/2/users/me",
         HttpBodyKind::none,
         {},
         "ck",
         std::string (100, 's'),
         "tk",
         "\xE3\x81\x82",
         {},
         {},
         "https://api.x.com/2/users/me"},
    };

    for (int round = 0; round < 2; ++round)
    {
        for (const auto& c : cases)
        {
            signer.setConsumerKey (c.consumerKey);
            signer.setConsumerSecret (c.consumerSecret);
            signer.setTokenKey (c.tokenKey);
            signer.setTokenSecret (c.tokenSecret);
            signer.setVerifier (c.verifier);
            OAuthSigner::Extras extras;
            extras.callback = c.callback;
            extras.withVerifier = ! c.verifier.empty();
            const HttpRequest request{c.method, c.url, c.bodyKind, c.body, {}};

            Pairs oauth{{"oauth_consumer_key", c.consumerKey},
                        {"oauth_nonce", nonce},
                        {"oauth_signature_method", "HMAC-SHA1"},
                        {"oauth_timestamp", timestamp},
                        {"oauth_version", "1.0"}};

            if (! c.callback.empty())
                oauth.emplace_back ("oauth_callback", c.callback);

            if (! c.tokenKey.empty())
                oauth.emplace_back ("oauth_token", c.tokenKey);

            if (! c.verifier.empty())
                oauth.emplace_back ("oauth_verifier", c.verifier);

            auto signedPairs = oauth;
            const auto query = std::string (OAuthSigner::getQuery (c.url));

            for (const auto& pair : decodedPairsOf (query))
                signedPairs.push_back (pair);

            if (c.bodyKind == HttpBodyKind::form)
                for (const auto& pair : decodedPairsOf (c.body))
                    signedPairs.push_back (pair);

            const std::string methods[] = {"GET", "POST", "DELETE"};
            const auto baseString =
                methods[static_cast<int> (c.method)] + "&" + OAuthParameters::percentEncode (c.baseUri) +
                "&" + OAuthParameters::percentEncode (joinSortedEncoded (signedPairs, "&", false));
            oauth.emplace_back ("oauth_signature",
                                OAuthSigner::makeSignature (baseString, c.consumerSecret, c.tokenSecret));

            EXPECT_EQ (headerFor (request, extras), "OAuth " + joinSortedEncoded (oauth, ",", true)) << c.url;
        }
    }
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

// A copy, as the tests of the emulated service make to forge requests, draws
// its own random bytes rather than reusing the original's.
TEST_F (OAuthSignerFixture, ACopiedSignerNeverRepeatsTheOriginalsNonces)
{
    std::set<std::string> nonces;
    HttpRequest request{HttpMethod::get, "https://api.x.com/2/users/me", HttpBodyKind::none, {}, {}};
    ASSERT_TRUE (signer.sign (request));
    nonces.insert (signer.getNonce());
    auto copy = signer;

    for (int i = 0; i < 100; ++i)
    {
        ASSERT_TRUE (signer.sign (request));
        ASSERT_TRUE (copy.sign (request));
        nonces.insert (signer.getNonce());
        nonces.insert (copy.getNonce());
    }

    EXPECT_EQ (nonces.size(), 201u);
}

TEST_F (OAuthSignerFixture, AForkedProcessNeverRepeatsItsParentsNonces)
{
    HttpRequest request{HttpMethod::get, "https://api.x.com/2/users/me", HttpBodyKind::none, {}, {}};
    ASSERT_TRUE (signer.sign (request));
    int toParent[2];
    ASSERT_EQ (pipe (toParent), 0);
    const auto child = fork();
    ASSERT_GE (child, 0);

    if (child == 0)
    {
        alarm (30); // a child that hangs ends, and the parent reads nothing
        close (toParent[0]);
        const auto signedOne = signer.sign (request);
        const auto& childNonce = signer.getNonce();
        const auto written = signedOne ? write (toParent[1], childNonce.data(), childNonce.size()) : 0;
        _exit (written == static_cast<ssize_t> (childNonce.size()) ? 0 : 1);
    }

    close (toParent[1]);
    std::string childNonce (128, '\0');
    const auto numRead = read (toParent[0], childNonce.data(), childNonce.size());
    close (toParent[0]);
    childNonce.resize (static_cast<size_t> (std::max<ssize_t> (numRead, 0)));
    int status = 0;
    waitpid (child, &status, 0);
    ASSERT_TRUE (signer.sign (request));

    EXPECT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0);
    EXPECT_EQ (childNonce.size(), signer.getNonce().size());
    EXPECT_NE (childNonce, signer.getNonce());
}
} // namespace
