#include "twitter/emulator/EmulatorAccountEndpoints.h"

#include "twitter/emulator/EmulatedUserTable.h"
#include "twitter/emulator/EmulatorDocuments.h"

namespace twitter
{
namespace
{
EmulatorResponse answerForUser (const EmulatorCaller& caller, TwitterDialect dialect,
                                const std::function<std::string (const EmulatedUser&)>& makeDocument)
{
    const auto* user = EmulatedUserTable::findById (caller.userId);

    if (user == nullptr)
        return EmulatorResponse::json (EmulatorDocuments::makeError (dialect, 401), 401);

    return EmulatorResponse::json (makeDocument (*user));
}
} // namespace

void EmulatorAccountEndpoints::addRoutes (EmulatorRouter& router)
{
    router.add (
        {HttpMethod::get, "/2/users/me", EmulatorArea::api, TwitterDialect::v2, EmulatorSigning::accessToken,
         [] (const EmulatorRequest& request, const EmulatorCaller& caller)
         {
             const auto fields = EmulatorDocuments::splitFields (request.getQueryValue ("user.fields"));
             return answerForUser (
                 caller, TwitterDialect::v2,
                 [&] (const EmulatedUser& user)
                 { return EmulatorDocuments::makeV2UserReply (user, fields, request.getOrigin()); });
         }});

    router.add ({HttpMethod::get, "/1.1/account/verify_credentials.json", EmulatorArea::api,
                 TwitterDialect::v1_1, EmulatorSigning::accessToken,
                 [] (const EmulatorRequest& request, const EmulatorCaller& caller)
                 {
                     return answerForUser (
                         caller, TwitterDialect::v1_1,
                         [&] (const EmulatedUser& user)
                         { return EmulatorDocuments::makeV1User (user, request.getOrigin()); });
                 }});
}
} // namespace twitter
