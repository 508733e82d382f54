#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <string>

namespace twitter
{
/** Nonces for OAuth: 64 hexadecimal digits made from 32 bytes of the crypto
    library's random generator, each byte used for one nonce only.

    The bytes are drawn 1 KiB at a time: one draw costs little more than the
    32 bytes of a single nonce did. A copy of a source starts with no bytes of
    its own, and a source in a process forked after its draw draws afresh, so
    that no two sources ever hand out the same bytes. Used by one thread at a
    time.
*/
class OAuthNonceSource final
{
public:
    OAuthNonceSource() = default;
    OAuthNonceSource (const OAuthNonceSource&) noexcept {}
    OAuthNonceSource& operator= (const OAuthNonceSource&) noexcept { return *this; }

    /** Replaces out with a fresh nonce; false, and out untouched, when the
        random generator failed. */
    bool next (std::string& out);

    /** A nonce drawn on its own; empty when the random generator failed. */
    static std::string generateOne();

    static constexpr size_t bytesPerNonce = 32;

private:
    static void writeHex (const unsigned char* bytes, std::string& out);

    std::array<unsigned char, 32 * bytesPerNonce> bytes{};
    size_t numUsed = bytes.size();
    pid_t drawnBy = 0;
};
} // namespace twitter
