#include "twitter/emulator/EmulatorDocuments.h"

#include "base/JsonWriter.h"

#include <juce_core/juce_core.h>

namespace twitter
{
namespace
{
struct StatusText final
{
    int status;
    int v1Code;
    const char* title;
    const char* v1Message;
};

const StatusText& findStatusText (int status)
{
    static const StatusText texts[] = {
        {400, 214, "Bad Request", "Bad request."},
        {401, 32, "Unauthorized", "Could not authenticate you."},
        {403, 453, "Forbidden", "You currently have access to a subset of the API only."},
        {404, 34, "Not Found Error", "Sorry, that page does not exist."},
        {429, 88, "Too Many Requests", "Rate limit exceeded"},
        {500, 131, "Internal Server Error", "Internal error"},
        {503, 130, "Service Unavailable", "Over capacity"},
        {0, 131, "Error", "Internal error"},
    };

    for (const auto& text : texts)
        if (text.status == status || text.status == 0)
            return text;

    return texts[0];
}

juce::String utf8 (const std::string& text)
{
    return juce::String::fromUTF8 (text.data(), static_cast<int> (text.size()));
}

// The v1.1 date form ("Mon Mar 02 09:15:00 +0000 2020") turned into ISO-8601.
juce::String toIsoDate (const std::string& v1Date)
{
    static const juce::StringArray months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto parts = juce::StringArray::fromTokens (utf8 (v1Date), " ", "");

    if (parts.size() != 6)
        return {};

    return parts[5] + "-" + juce::String (months.indexOf (parts[1]) + 1).paddedLeft ('0', 2) + "-" +
           parts[2] + "T" + parts[3] + ".000Z";
}
} // namespace

std::string EmulatorDocuments::makeError (TwitterDialect dialect, int status)
{
    const auto& text = findStatusText (status);
    auto document = std::make_unique<juce::DynamicObject>();

    if (dialect == TwitterDialect::v2)
    {
        document->setProperty ("title", text.title);
        document->setProperty ("detail", text.title);
        document->setProperty ("type", "about:blank");
        document->setProperty ("status", status);
        return JsonWriter::toString (document.release(), true);
    }

    auto error = std::make_unique<juce::DynamicObject>();
    error->setProperty ("code", text.v1Code);
    error->setProperty ("message", text.v1Message);
    document->setProperty ("errors", juce::Array<juce::var>{juce::var (error.release())});
    return JsonWriter::toString (document.release(), true);
}

std::string EmulatorDocuments::getProfileImageUrl (const EmulatedUser& user, const std::string& baseUrl)
{
    return baseUrl + "/profile_images/" + user.id + "/" + user.screenName + "_normal.png";
}

std::string EmulatorDocuments::makeError (TwitterDialect dialect, int status, int v1Code,
                                          const std::string& message, const std::string& problemType)
{
    auto document = std::make_unique<juce::DynamicObject>();

    if (dialect == TwitterDialect::v2)
    {
        document->setProperty ("title", findStatusText (status).title);
        document->setProperty ("detail", utf8 (message));
        document->setProperty ("type",
                               problemType.empty() ? juce::String ("about:blank") : utf8 (problemType));
        document->setProperty ("status", status);
        return JsonWriter::toString (document.release(), true);
    }

    auto error = std::make_unique<juce::DynamicObject>();
    error->setProperty ("code", v1Code);
    error->setProperty ("message", utf8 (message));
    document->setProperty ("errors", juce::Array<juce::var>{juce::var (error.release())});
    return JsonWriter::toString (document.release(), true);
}

std::string EmulatorDocuments::makeV1User (const EmulatedUser& user, const std::string& baseUrl)
{
    return JsonWriter::toString (makeV1UserObject (user, baseUrl), true);
}

juce::var EmulatorDocuments::makeV1UserObject (const EmulatedUser& user, const std::string& baseUrl)
{
    const auto picture = utf8 (getProfileImageUrl (user, baseUrl));
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("id", utf8 (user.id).getLargeIntValue());
    object->setProperty ("id_str", utf8 (user.id));
    object->setProperty ("name", utf8 (user.name));
    object->setProperty ("screen_name", utf8 (user.screenName));
    object->setProperty ("location", utf8 (user.location));
    object->setProperty ("description", utf8 (user.description));
    object->setProperty ("url", juce::var());
    object->setProperty ("protected", false);
    object->setProperty ("created_at", utf8 (user.createdAt));
    object->setProperty ("profile_image_url", picture.replace ("https://", "http://"));
    object->setProperty ("profile_image_url_https", picture);
    return object.release();
}

std::string EmulatorDocuments::makeV2UserReply (const EmulatedUser& user, const std::set<std::string>& fields,
                                                const std::string& baseUrl)
{
    auto reply = std::make_unique<juce::DynamicObject>();
    reply->setProperty ("data", makeV2UserObject (user, fields, baseUrl));
    return JsonWriter::toString (reply.release(), true);
}

juce::var EmulatorDocuments::makeV2UserObject (const EmulatedUser& user, const std::set<std::string>& fields,
                                               const std::string& baseUrl)
{
    auto data = std::make_unique<juce::DynamicObject>();
    data->setProperty ("id", utf8 (user.id));
    data->setProperty ("name", utf8 (user.name));
    data->setProperty ("username", utf8 (user.screenName));

    if (fields.count ("profile_image_url") != 0)
        data->setProperty ("profile_image_url", utf8 (getProfileImageUrl (user, baseUrl)));
    if (fields.count ("description") != 0)
        data->setProperty ("description", utf8 (user.description));
    if (fields.count ("location") != 0)
        data->setProperty ("location", utf8 (user.location));
    if (fields.count ("created_at") != 0)
        data->setProperty ("created_at", toIsoDate (user.createdAt));

    return data.release();
}

std::set<std::string> EmulatorDocuments::splitFields (const std::string& list)
{
    std::set<std::string> fields;
    size_t start = 0;

    while (start <= list.size())
    {
        const auto end = std::min (list.find (',', start), list.size());

        if (end > start)
            fields.insert (list.substr (start, end - start));

        start = end + 1;
    }

    return fields;
}
} // namespace twitter
