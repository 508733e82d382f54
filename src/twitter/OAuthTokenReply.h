#pragma once

#include <string>
#include <string_view>

namespace twitter
{
/** The reply of a token request (request token or access token): form-encoded
    pairs such as oauth_token=…&oauth_token_secret=…&user_id=…&screen_name=….
*/
struct OAuthTokenReply final
{
    std::string tokenKey;
    std::string tokenSecret;
    std::string userId;     ///< access-token replies only
    std::string screenName; ///< access-token replies only

    /** Reads a reply from outside: any bytes. True when it holds a non-empty
        token and token secret; otherwise false and the reply is left as it was.
        Names are matched whole, in any order; values are form-decoded. */
    bool parse (std::string_view replyBody);
};
} // namespace twitter
