#include "twitter/emulator/EmulatorOAuthEndpoints.h"

#include "twitter/emulator/EmulatedUserTable.h"
#include "twitter/emulator/EmulatorDocuments.h"
#include "twitter/OAuthParameters.h"

namespace twitter
{
namespace
{
std::string formPair (const std::string& name, const std::string& value)
{
    return OAuthParameters::percentEncode (name) + "=" + OAuthParameters::percentEncode (value);
}

EmulatorResponse issueRequestToken (EmulatorTokenStore& tokens, const EmulatorCaller& caller)
{
    const auto token = tokens.issueRequestToken (caller.oauth.at ("oauth_callback"));
    return EmulatorResponse::form (formPair ("oauth_token", token.key) + "&" +
                                   formPair ("oauth_token_secret", token.secret) +
                                   "&oauth_callback_confirmed=true");
}

EmulatorResponse issueAccessToken (EmulatorTokenStore& tokens, const EmulatorRequest& request,
                                   const EmulatorCaller& caller)
{
    // The verifier may come signed in the header or, as some clients send it, in the form body.
    auto verifier =
        caller.oauth.count ("oauth_verifier") != 0 ? caller.oauth.at ("oauth_verifier") : std::string();

    if (verifier.empty() && request.isForm)
    {
        OAuthParameters body;
        body.addEncodedPairs (request.body, true);

        for (const auto& [name, value] : body.getPairs())
            if (name == "oauth_verifier")
                verifier = value;
    }

    const auto& user = EmulatedUserTable::getMusician();
    const auto token = tokens.exchange (caller.tokenKey, verifier, user.id);

    if (! token)
        return EmulatorResponse::json (EmulatorDocuments::makeError (TwitterDialect::v1_1, 401), 401);

    return EmulatorResponse::form (
        formPair ("oauth_token", token->key) + "&" + formPair ("oauth_token_secret", token->secret) + "&" +
        formPair ("user_id", user.id) + "&" + formPair ("screen_name", user.screenName));
}
} // namespace

void EmulatorOAuthEndpoints::addRoutes (EmulatorRouter& router, EmulatorTokenStore& tokens)
{
    router.add ({HttpMethod::post, "/oauth/request_token", EmulatorArea::oauth, TwitterDialect::v1_1,
                 EmulatorSigning::consumer, [&tokens] (const EmulatorRequest&, const EmulatorCaller& caller) {
                     return issueRequestToken (tokens, caller);
                 }});

    router.add ({HttpMethod::post, "/oauth/access_token", EmulatorArea::oauth, TwitterDialect::v1_1,
                 EmulatorSigning::requestToken,
                 [&tokens] (const EmulatorRequest& request, const EmulatorCaller& caller)
                 { return issueAccessToken (tokens, request, caller); }});
}
} // namespace twitter
