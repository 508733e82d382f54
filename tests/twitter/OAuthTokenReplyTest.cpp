#include "twitter/OAuthTokenReply.h"

#include <gtest/gtest.h>

namespace
{
using twitter::OAuthTokenReply;

TEST (OAuthTokenReply, ReadsTheFieldsWhateverTheirOrder)
{
    struct Case
    {
        std::string body, key, secret, userId, screenName;
    };

    const Case cases[] = {
        {"oauth_token=Z6eEdO8M&oauth_token_secret=Kd75W4OQ&oauth_callback_confirmed=true", "Z6eEdO8M",
         "Kd75W4OQ", "", ""},
        {"oauth_token=6253282-eWudHl&oauth_token_secret=2EEfA6BG&user_id=6253282&screen_name=twitterapi",
         "6253282-eWudHl", "2EEfA6BG", "6253282", "twitterapi"},
        // The secret first, and the screen name not last: names are matched whole.
        {"oauth_token_secret=s3cr3t&screen_name=tolm_vesk&oauth_token=k3y&user_id=42", "k3y", "s3cr3t", "42",
         "tolm_vesk"},
        {"oauth_token=a%2Bb&oauth_token_secret=c+d%3D&screen_name=%E3%81%82", "a+b", "c d=", "",
         "\xE3\x81\x82"},
        {"&&oauth_token=k&junk&=x&oauth_token_secret=s&", "k", "s", "", ""},
    };

    for (const auto& c : cases)
    {
        OAuthTokenReply reply;
        ASSERT_TRUE (reply.parse (c.body)) << c.body;
        EXPECT_EQ (reply.tokenKey, c.key);
        EXPECT_EQ (reply.tokenSecret, c.secret);
        EXPECT_EQ (reply.userId, c.userId);
        EXPECT_EQ (reply.screenName, c.screenName);
    }
}

TEST (OAuthTokenReply, AReplyWithoutBothTokenFieldsLeavesTheOldValues)
{
    const std::string refused[] = {
        "",
        "oauth_token=only-the-key",
        "oauth_token_secret=only-the-secret",
        "oauth_token=&oauth_token_secret=s",
        "oauth_tokenX=k&oauth_token_secretX=s",
        "{\"errors\":[{\"code\":32,\"message\":\"Could not authenticate you.\"}]}",
        std::string ("oauth_token=\0&oauth_token_secret", 32),
    };

    for (const auto& body : refused)
    {
        OAuthTokenReply reply;
        reply.tokenKey = "old-key";
        reply.tokenSecret = "old-secret";

        EXPECT_FALSE (reply.parse (body)) << body;
        EXPECT_EQ (reply.tokenKey, "old-key");
        EXPECT_EQ (reply.tokenSecret, "old-secret");
    }
}
} // namespace
