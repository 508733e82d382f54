#include "twitter/OAuthTokenReply.h"

#include "twitter/OAuthParameters.h"

#include <algorithm>

namespace twitter
{
bool OAuthTokenReply::parse (std::string_view replyBody)
{
    OAuthTokenReply read;

    while (! replyBody.empty())
    {
        const auto end = std::min (replyBody.find ('&'), replyBody.size());
        const auto piece = replyBody.substr (0, end);
        replyBody.remove_prefix (std::min (end + 1, replyBody.size()));

        const auto equals = piece.find ('=');

        if (equals == std::string_view::npos)
            continue;

        const auto name = OAuthParameters::percentDecode (piece.substr (0, equals), true);
        auto value = OAuthParameters::percentDecode (piece.substr (equals + 1), true);

        if (name == "oauth_token")
            read.tokenKey = std::move (value);
        else if (name == "oauth_token_secret")
            read.tokenSecret = std::move (value);
        else if (name == "user_id")
            read.userId = std::move (value);
        else if (name == "screen_name")
            read.screenName = std::move (value);
    }

    if (read.tokenKey.empty() || read.tokenSecret.empty())
        return false;

    *this = std::move (read);
    return true;
}
} // namespace twitter
