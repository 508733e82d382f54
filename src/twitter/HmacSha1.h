#pragma once

#include <openssl/types.h>

#include <cstddef>
#include <string_view>

namespace twitter
{
/** HMAC-SHA1 (RFC 2104) of messages under one key, as OAuth's HMAC-SHA1
    signature method asks, computed by the crypto library.

    The key is prepared once, when the object is made, so that each message
    costs only its own hashing: a signer keeps one for as long as its secrets
    stay the same. Each object is used by one thread at a time; the static
    compute() by any thread.
*/
class HmacSha1 final
{
public:
    static constexpr size_t digestSize = 20;

    explicit HmacSha1 (std::string_view key);
    ~HmacSha1();

    /** A copy holds the same key. */
    HmacSha1 (const HmacSha1& other);
    HmacSha1& operator= (HmacSha1 other) noexcept;

    /** Writes the digest of message under this object's key into digest (room
        for capacity bytes) and its size into written; false when the library
        failed or the room is too small. */
    bool compute (std::string_view message, unsigned char* digest, size_t capacity, size_t& written);

    /** compute() under a key used once. */
    static bool compute (std::string_view key, std::string_view message, unsigned char* digest,
                         size_t capacity, size_t& written);

private:
    // Holds the key; nullptr when the library has no HMAC or SHA-1.
    EVP_MAC_CTX* context = nullptr;
};
} // namespace twitter
