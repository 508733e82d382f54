#include "twitter/HmacSha1.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <memory>
#include <utility>

namespace twitter
{
namespace
{
struct MacContextFree final
{
    void operator() (EVP_MAC_CTX* context) const noexcept { EVP_MAC_CTX_free (context); }
};

struct MacFree final
{
    void operator() (EVP_MAC* mac) const noexcept { EVP_MAC_free (mac); }
};

/** A context already told to use SHA-1, copied for each key, so that neither
    the MAC nor the digest is looked up again (looking them up by name cost
    more than hashing a request); nullptr when the library has no HMAC or SHA-1. */
const EVP_MAC_CTX* getPreparedContext()
{
    static const auto prepared = []
    {
        const std::unique_ptr<EVP_MAC, MacFree> mac (EVP_MAC_fetch (nullptr, OSSL_MAC_NAME_HMAC, nullptr));
        std::unique_ptr<EVP_MAC_CTX, MacContextFree> context (mac != nullptr ? EVP_MAC_CTX_new (mac.get())
                                                                              : nullptr);
        char digestName[] = OSSL_DIGEST_NAME_SHA1;
        const OSSL_PARAM parameters[] = {
            OSSL_PARAM_construct_utf8_string (OSSL_MAC_PARAM_DIGEST, digestName, 0), OSSL_PARAM_construct_end()};

        if (context != nullptr && EVP_MAC_CTX_set_params (context.get(), parameters) != 1)
            context.reset();

        return context;
    }();

    return prepared.get();
}
} // namespace

HmacSha1::HmacSha1 (std::string_view key)
{
    const auto* prepared = getPreparedContext();
    std::unique_ptr<EVP_MAC_CTX, MacContextFree> keyed (prepared != nullptr ? EVP_MAC_CTX_dup (prepared)
                                                                            : nullptr);

    // An empty key is still a key: the library wants a non-null pointer for it.
    static const unsigned char noKey = 0;
    const auto* keyBytes = key.empty() ? &noKey : reinterpret_cast<const unsigned char*> (key.data());

    if (keyed != nullptr && EVP_MAC_init (keyed.get(), keyBytes, key.size(), nullptr) == 1)
        context = keyed.release();
}

HmacSha1::HmacSha1 (const HmacSha1& other)
    : context (other.context != nullptr ? EVP_MAC_CTX_dup (other.context) : nullptr)
{
}

HmacSha1& HmacSha1::operator= (HmacSha1 other) noexcept
{
    std::swap (context, other.context);
    return *this;
}

HmacSha1::~HmacSha1()
{
    EVP_MAC_CTX_free (context);
}

bool HmacSha1::compute (std::string_view message, unsigned char* digest, size_t capacity, size_t& written)
{
    written = 0;

    // Initialised without a key, the context starts again from the key it holds.
    return context != nullptr && capacity >= digestSize && EVP_MAC_init (context, nullptr, 0, nullptr) == 1 &&
           EVP_MAC_update (context, reinterpret_cast<const unsigned char*> (message.data()),
                           message.size()) == 1 &&
           EVP_MAC_final (context, digest, &written, capacity) == 1;
}

bool HmacSha1::compute (std::string_view key, std::string_view message, unsigned char* digest,
                        size_t capacity, size_t& written)
{
    return HmacSha1 (key).compute (message, digest, capacity, written);
}
} // namespace twitter
