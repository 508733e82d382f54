#pragma once

// The check of the token-reply reader, shared by its libFuzzer target and by
// the test that replays the corpora. It returns an empty text when the reader
// behaved, or a description of the broken promise.

#include "twitter/OAuthParameters.h"
#include "twitter/OAuthTokenReply.h"

#include <juce_core/juce_core.h>

#include <string>
#include <string_view>

namespace fuzz
{
inline bool sameFields (const twitter::OAuthTokenReply& a, const twitter::OAuthTokenReply& b)
{
    return a.tokenKey == b.tokenKey && a.tokenSecret == b.tokenSecret && a.userId == b.userId &&
           a.screenName == b.screenName;
}

/** The fields form-encoded again, as a service would send them. */
inline std::string encodeTokenReply (const twitter::OAuthTokenReply& reply)
{
    using twitter::OAuthParameters;
    return "oauth_token=" + OAuthParameters::percentEncode (reply.tokenKey) +
           "&oauth_token_secret=" + OAuthParameters::percentEncode (reply.tokenSecret) +
           "&user_id=" + OAuthParameters::percentEncode (reply.userId) +
           "&screen_name=" + OAuthParameters::percentEncode (reply.screenName);
}

/** Any bytes as the body of a token reply: accepted only with a token and
    its secret; refused without touching what the reply held; unmoved by a
    pair of another name after it; and what it read, encoded again, reads back
    the same. */
inline juce::String checkTokenReply (const void* data, size_t size)
{
    const std::string_view body (static_cast<const char*> (data), size);
    twitter::OAuthTokenReply sentinel;
    sentinel.tokenKey = "sentinel-key";
    sentinel.tokenSecret = "sentinel-secret";
    sentinel.userId = "1";
    sentinel.screenName = "sentinel";

    auto reply = sentinel;
    const auto accepted = reply.parse (body);

    if (! accepted)
        return sameFields (reply, sentinel) ? juce::String() : "a refused reply changed the fields";

    if (reply.tokenKey.empty() || reply.tokenSecret.empty())
        return "accepted without a token or its secret";

    auto extended = sentinel;

    if (! extended.parse (std::string (body) + "&oauth_callback_confirmed=true") ||
        ! sameFields (extended, reply))
        return "a pair of another name after the reply changed what was read";

    twitter::OAuthTokenReply reread;

    if (! reread.parse (encodeTokenReply (reply)) || ! sameFields (reread, reply))
        return "the fields read, encoded again, read back different";

    return {};
}
} // namespace fuzz
