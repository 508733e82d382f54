#include "ThreadUse.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace
{
bool readCount (const std::string& line, const std::string& key, long& count)
{
    if (line.rfind (key, 0) != 0)
        return false;

    count = std::stol (line.substr (key.size()));
    return true;
}
} // namespace

ThreadUse ThreadUse::read (long threadId)
{
    const auto folder = "/proc/self/task/" + std::to_string (threadId);
    ThreadUse use;

    std::ifstream status (folder + "/status");
    std::string line;

    while (std::getline (status, line))
        if (! readCount (line, "voluntary_ctxt_switches:", use.voluntarySwitches))
            readCount (line, "nonvoluntary_ctxt_switches:", use.involuntarySwitches);

    // Fields 14 and 15 of stat, after the command name in parentheses: user and system ticks.
    std::ifstream statFile (folder + "/stat");
    std::string stat ((std::istreambuf_iterator<char> (statFile)), std::istreambuf_iterator<char>());
    std::istringstream fields (stat.substr (stat.rfind (')') + 2));
    std::string field;

    for (int index = 3; index <= 15 && fields >> field; ++index)
        if (index >= 14)
            use.cpuTicks += std::stol (field);

    return use;
}
