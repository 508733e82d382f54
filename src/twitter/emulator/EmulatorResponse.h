#pragma once

#include <string>
#include <utility>
#include <vector>

namespace twitter
{
/** What the emulated service answers to one request. */
struct EmulatorResponse final
{
    int status = 200;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    /** The connection is closed after the headers instead of sending the body. */
    bool dropConnection = false;

    /** How long (ms) the reply is held back before it is sent. */
    int delayMs = 0;

    bool isJson() const { return contentType.rfind ("application/json", 0) == 0; }

    static EmulatorResponse json (std::string document, int status = 200)
    {
        return {status, "application/json; charset=utf-8", std::move (document), {}, false, 0};
    }

    static EmulatorResponse html (std::string page, int status = 200)
    {
        return {status, "text/html; charset=utf-8", std::move (page), {}, false, 0};
    }

    static EmulatorResponse form (std::string pairs)
    {
        return {200, "application/x-www-form-urlencoded", std::move (pairs), {}, false, 0};
    }
};
} // namespace twitter
