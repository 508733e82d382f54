#include "twitter/emulator/EmulatorRouter.h"

namespace twitter
{
namespace
{
std::vector<std::string> splitPath (const std::string& path)
{
    std::vector<std::string> segments;
    size_t start = 0;

    while (start <= path.size())
    {
        const auto end = std::min (path.find ('/', start), path.size());
        segments.push_back (path.substr (start, end - start));
        start = end + 1;
    }

    return segments;
}
} // namespace

bool EmulatorRouter::matches (const std::string& pattern, const std::string& path,
                              std::map<std::string, std::string>& parameters)
{
    const auto patternSegments = splitPath (pattern);
    const auto pathSegments = splitPath (path);

    if (patternSegments.size() != pathSegments.size())
        return false;

    std::map<std::string, std::string> found;

    for (size_t i = 0; i < patternSegments.size(); ++i)
    {
        const auto& expected = patternSegments[i];

        if (! expected.empty() && expected.front() == ':' && ! pathSegments[i].empty())
            found[expected.substr (1)] = pathSegments[i];
        else if (expected != pathSegments[i])
            return false;
    }

    parameters = std::move (found);
    return true;
}

const EmulatorRoute* EmulatorRouter::find (EmulatorRequest& request) const
{
    for (const auto& route : routes)
        if (route.method == request.method && matches (route.pattern, request.path, request.pathParameters))
            return &route;

    return nullptr;
}

TwitterDialect EmulatorRouter::dialectOfPath (const std::string& path)
{
    return path.rfind ("/2/", 0) == 0 ? TwitterDialect::v2 : TwitterDialect::v1_1;
}
} // namespace twitter
