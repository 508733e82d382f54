#pragma once

#include <cstddef>
#include <string_view>

namespace twitter
{
/** HMAC-SHA1 (RFC 2104) of a message under a key, as OAuth's HMAC-SHA1
    signature method asks, computed by the crypto library.

    The library's algorithm is looked up once for the process: looking it up
    by name for every request cost more than hashing the request. Any thread.
*/
class HmacSha1 final
{
public:
    static constexpr size_t digestSize = 20;

    /** Writes the digest into digest (room for capacity bytes) and its size
        into written; false when the library failed or the room is too small. */
    static bool compute (std::string_view key, std::string_view message, unsigned char* digest,
                         size_t capacity, size_t& written);

    HmacSha1() = delete;
};
} // namespace twitter
