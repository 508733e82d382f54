#include "twitter/emulator/EmulatorWebPages.h"

#include "twitter/emulator/EmulatedUserTable.h"
#include "twitter/emulator/EmulatorDocuments.h"
#include "twitter/emulator/PngWriter.h"
#include "twitter/OAuthParameters.h"

namespace twitter
{
namespace
{
constexpr int profilePictureSize = 48;

EmulatorResponse makePage (const std::string& title, const std::string& content, int status = 200)
{
    return EmulatorResponse::html ("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" +
                                       EmulatorWebPages::escape (title) + "</title></head>\n<body>\n" +
                                       content + "</body></html>\n",
                                   status);
}

EmulatorResponse makeInvalidTokenPage()
{
    return makePage ("Authorize app",
                     "<p>This page is no longer valid. It looks like someone already used the "
                     "token information you provided.</p>\n",
                     403);
}

EmulatorResponse showAuthorizePage (EmulatorTokenStore& tokens, const EmulatorRequest& request)
{
    const auto token = request.getQueryValue ("oauth_token");

    if (! tokens.findRequestTokenSecret (token))
        return makeInvalidTokenPage();

    const auto& user = EmulatedUserTable::getMusician();
    return makePage ("Authorize app",
                     "<h1>Authorize the application to use your account?</h1>\n<p>Signed in as @" +
                         EmulatorWebPages::escape (user.screenName) +
                         "</p>\n<form id=\"oauth_form\" method=\"post\" action=\"/oauth/authorize\">\n"
                         "<input type=\"hidden\" name=\"oauth_token\" value=\"" +
                         EmulatorWebPages::escape (token) +
                         "\">\n<input type=\"submit\" id=\"allow\" value=\"Authorize app\">\n</form>\n");
}

EmulatorResponse authorizeToken (EmulatorTokenStore& tokens, const EmulatorRequest& request)
{
    OAuthParameters form;
    form.addEncodedPairs (request.body, true);
    std::string token;

    for (const auto& [name, value] : form.getPairs())
        if (name == "oauth_token")
            token = value;

    const auto pin = tokens.authorize (token);
    const auto callback = tokens.findCallback (token);

    if (! pin || ! callback)
        return makeInvalidTokenPage();

    if (*callback != "oob")
    {
        const auto separator = callback->find ('?') == std::string::npos ? "?" : "&";
        EmulatorResponse redirect =
            makePage ("Redirecting", "<p>Redirecting you back to the application.</p>\n", 302);
        redirect.headers.emplace_back (
            "Location", *callback + separator + "oauth_token=" + OAuthParameters::percentEncode (token) +
                            "&oauth_verifier=" + *pin);
        return redirect;
    }

    return makePage ("Authorize app",
                     "<p id=\"code-desc\">Next, return to the application and enter this PIN "
                     "to complete the authorization process:</p>\n"
                     "<kbd aria-labelledby=\"code-desc\"><code id=\"oauth_pin\">" +
                         *pin + "</code></kbd>\n");
}

EmulatorResponse showUserPage (const EmulatorRequest& request)
{
    const auto* user = EmulatedUserTable::findByScreenName (request.pathParameters.at ("screen_name"));

    if (user == nullptr)
        return makePage ("Profile", "<p>This account doesn't exist.</p>\n", 404);

    const auto picture = EmulatorDocuments::getProfileImageUrl (*user, request.getOrigin());
    return makePage (user->name + " (@" + user->screenName + ")",
                     "<img src=\"" + EmulatorWebPages::escape (picture) + "\" alt=\"\">\n<h1>" +
                         EmulatorWebPages::escape (user->name) + "</h1>\n<p>@" +
                         EmulatorWebPages::escape (user->screenName) + "</p>\n<p>" +
                         EmulatorWebPages::escape (user->description) + "</p>\n");
}

EmulatorResponse sendProfilePicture (const EmulatorRequest& request)
{
    const auto* user = EmulatedUserTable::findById (request.pathParameters.at ("user_id"));

    if (user == nullptr || request.pathParameters.at ("file") != user->screenName + "_normal.png")
        return makePage ("Not found", "<p>Not found.</p>\n", 404);

    return {200, "image/png", PngWriter::makeProfilePicture (user->colour, profilePictureSize), {}, false, 0};
}
} // namespace

std::string EmulatorWebPages::escape (const std::string& text)
{
    std::string escaped;

    for (const char c : text)
    {
        switch (c)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }

    return escaped;
}

void EmulatorWebPages::addRoutes (EmulatorRouter& router, EmulatorTokenStore& tokens)
{
    const auto page = [&router] (HttpMethod method, const char* pattern, EmulatorHandler handler)
    {
        router.add ({method, pattern, EmulatorArea::web, TwitterDialect::v1_1, EmulatorSigning::none,
                     std::move (handler)});
    };

    page (HttpMethod::get, "/oauth/authorize",
          [&tokens] (const EmulatorRequest& request, const EmulatorCaller&)
          { return showAuthorizePage (tokens, request); });
    page (HttpMethod::post, "/oauth/authorize",
          [&tokens] (const EmulatorRequest& request, const EmulatorCaller&)
          { return authorizeToken (tokens, request); });
    page (HttpMethod::get, "/profile_images/:user_id/:file",
          [] (const EmulatorRequest& request, const EmulatorCaller&)
          { return sendProfilePicture (request); });

    // Last: a user's page takes any one-segment path the routes above did not.
    page (HttpMethod::get, "/:screen_name",
          [] (const EmulatorRequest& request, const EmulatorCaller&) { return showUserPage (request); });
}
} // namespace twitter
