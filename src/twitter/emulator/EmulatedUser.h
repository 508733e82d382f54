#pragma once

#include <cstdint>
#include <string>

namespace twitter
{
/** One account of the emulated service. */
struct EmulatedUser final
{
    std::string id;
    std::string name;
    std::string screenName;
    std::string description;
    std::string location;

    /** When the account was made, as v1.1 replies write it. */
    std::string createdAt;

    /** The profile picture's colour, 0xRRGGBB. */
    std::uint32_t colour = 0;
};
} // namespace twitter
