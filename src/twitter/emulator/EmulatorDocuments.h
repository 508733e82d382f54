#pragma once

#include "twitter/emulator/EmulatedUser.h"
#include "twitter/TwitterServiceSettings.h"

#include <juce_core/juce_core.h>

#include <set>
#include <string>

namespace twitter
{
/** The JSON documents the emulated service answers with, in the form of
    each dialect. */
class EmulatorDocuments final
{
public:
    /** The error document for an HTTP status: v2 an RFC 7807 problem
        ("title", "detail", "type", "status"), v1.1 {"errors":[{"code","message"}]}
        with the code the service uses for that status (32 for 401, 88 for 429…). */
    static std::string makeError (TwitterDialect dialect, int status);

    /** The error document of a refusal with its own code and message: v1.1
        {"errors":[{"code","message"}]}, v2 a problem of that type ("about:blank"
        when empty) whose detail is the message. */
    static std::string makeError (TwitterDialect dialect, int status, int v1Code, const std::string& message,
                                  const std::string& problemType = {});

    /** A user as v1.1 replies hold it (account check, a tweet's "user"). */
    static std::string makeV1User (const EmulatedUser& user, const std::string& baseUrl);
    static juce::var makeV1UserObject (const EmulatedUser& user, const std::string& baseUrl);

    /** A user as v2 replies hold it, with the fields asked for (see makeV2UserReply). */
    static juce::var makeV2UserObject (const EmulatedUser& user, const std::set<std::string>& fields,
                                       const std::string& baseUrl);

    /** {"data": user} as v2 replies hold it: id, name and username, and the
        further fields asked for (profile_image_url, description, location, created_at). */
    static std::string makeV2UserReply (const EmulatedUser& user, const std::set<std::string>& fields,
                                        const std::string& baseUrl);

    /** Where the user's profile picture is served. */
    static std::string getProfileImageUrl (const EmulatedUser& user, const std::string& baseUrl);

    /** The fields of a comma-separated list such as user.fields' value. */
    static std::set<std::string> splitFields (const std::string& list);
};
} // namespace twitter
