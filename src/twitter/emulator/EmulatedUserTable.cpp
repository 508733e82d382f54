#include "twitter/emulator/EmulatedUserTable.h"

#include <algorithm>
#include <cctype>

namespace twitter
{
const std::vector<EmulatedUser>& EmulatedUserTable::getUsers()
{
    static const std::vector<EmulatedUser> users{
        {"1460000000000000001", "Mika Sound Lab", "mika_soundlab", "Patches, pads and late-night basslines.",
         "Sapporo", "Mon Mar 02 09:15:00 +0000 2020", 0x3f7fbf},
        {"1460000000000000002", "Ola Nordvik", "olanordvik", "Modular and keyboards.", "Bergen",
         "Tue Jun 15 18:40:12 +0000 2021", 0xbf5f3f},
        {"1460000000000000003", "Keys & Circuits", "keyscircuits", "Sound design for small studios.", "Lyon",
         "Fri Jan 07 07:05:30 +0000 2022", 0x5fa05f},
        {"1460000000000000004", "Tamsin \xe2\x99\xaa", "tamsin_waves", "Ambient textures.", "",
         "Sat Nov 19 22:00:00 +0000 2022", 0x9f5fbf},
    };
    return users;
}

const EmulatedUser* EmulatedUserTable::findById (const std::string& id)
{
    const auto& users = getUsers();
    const auto found =
        std::find_if (users.begin(), users.end(), [&] (const auto& user) { return user.id == id; });
    return found != users.end() ? &*found : nullptr;
}

const EmulatedUser* EmulatedUserTable::findByScreenName (const std::string& screenName)
{
    const auto sameText = [] (const std::string& a, const std::string& b)
    {
        return a.size() == b.size() && std::equal (a.begin(), a.end(), b.begin(),
                                                   [] (unsigned char x, unsigned char y)
                                                   { return std::tolower (x) == std::tolower (y); });
    };

    const auto& users = getUsers();
    const auto found =
        std::find_if (users.begin(), users.end(),
                      [&] (const auto& user) { return sameText (user.screenName, screenName); });
    return found != users.end() ? &*found : nullptr;
}
} // namespace twitter
