#pragma once

#include "twitter/emulator/EmulatedUser.h"

#include <vector>

namespace twitter
{
/** The accounts the emulated service starts with. The first is the musician
    who authorizes the application; the others write about its programs. */
class EmulatedUserTable final
{
public:
    static const std::vector<EmulatedUser>& getUsers();

    /** The account that the authorize page signs in. */
    static const EmulatedUser& getMusician() { return getUsers().front(); }

    /** The user with that id, or nullptr. */
    static const EmulatedUser* findById (const std::string& id);

    /** The user with that screen name (any case), or nullptr. */
    static const EmulatedUser* findByScreenName (const std::string& screenName);
};
} // namespace twitter
