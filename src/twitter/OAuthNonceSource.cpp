#include "twitter/OAuthNonceSource.h"

#include <openssl/rand.h>

#include <unistd.h>

namespace twitter
{
void OAuthNonceSource::writeHex (const unsigned char* nonceBytes, std::string& out)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    out.resize (2 * bytesPerNonce);

    for (size_t i = 0; i < bytesPerNonce; ++i)
    {
        out[2 * i] = hexDigits[nonceBytes[i] >> 4];
        out[2 * i + 1] = hexDigits[nonceBytes[i] & 0x0f];
    }
}

bool OAuthNonceSource::next (std::string& out)
{
    // A forked child holds a copy of the parent's bytes, which the parent uses too.
    const auto process = getpid();

    if (numUsed + bytesPerNonce > bytes.size() || process != drawnBy)
    {
        numUsed = bytes.size();

        if (RAND_bytes (bytes.data(), static_cast<int> (bytes.size())) != 1)
            return false;

        numUsed = 0;
        drawnBy = process;
    }

    writeHex (bytes.data() + numUsed, out);
    numUsed += bytesPerNonce;
    return true;
}

std::string OAuthNonceSource::generateOne()
{
    unsigned char nonceBytes[bytesPerNonce];
    std::string nonce;

    if (RAND_bytes (nonceBytes, sizeof (nonceBytes)) == 1)
        writeHex (nonceBytes, nonce);

    return nonce;
}
} // namespace twitter
