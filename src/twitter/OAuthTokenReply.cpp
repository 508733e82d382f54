#include "twitter/OAuthTokenReply.h"

#include "twitter/OAuthParameters.h"

namespace twitter
{
bool OAuthTokenReply::parse (std::string_view replyBody)
{
    OAuthParameters pairs;
    pairs.addEncodedPairs (replyBody, true);
    OAuthTokenReply read;

    for (const auto& [name, value] : pairs.getPairs())
    {
        if (name == "oauth_token")
            read.tokenKey = value;
        else if (name == "oauth_token_secret")
            read.tokenSecret = value;
        else if (name == "user_id")
            read.userId = value;
        else if (name == "screen_name")
            read.screenName = value;
    }

    if (read.tokenKey.empty() || read.tokenSecret.empty())
        return false;

    *this = std::move (read);
    return true;
}
} // namespace twitter
