#include "twitter/HmacSha1.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace
{
using twitter::HmacSha1;

std::string hexOf (const unsigned char* digest, size_t size)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string hex;

    for (size_t i = 0; i < size; ++i)
    {
        hex += hexDigits[digest[i] >> 4];
        hex += hexDigits[digest[i] & 0x0f];
    }

    return hex;
}

std::string hexDigestOf (const std::string& key, const std::string& message)
{
    unsigned char digest[HmacSha1::digestSize];
    size_t written = 0;

    if (! HmacSha1::compute (key, message, digest, sizeof (digest), written))
        return "(failed)";

    return hexOf (digest, written);
}

struct KnownDigest
{
    std::string key, message, hexDigest;
};

// RFC 2202's test cases for HMAC-SHA1 (keys shorter than, as long as and
// longer than the hash's block), and the empty key and message.
const std::vector<KnownDigest> knownDigests{
    {std::string (20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
    {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
    {std::string (20, '\xaa'), std::string (50, '\xdd'), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
    {std::string (80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
     "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
    {std::string (80, '\xaa'), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
     "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
    {"", "", "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d"},
};

TEST (HmacSha1, GivesThePublishedDigests)
{
    for (const auto& known : knownDigests)
        EXPECT_EQ (hexDigestOf (known.key, known.message), known.hexDigest) << known.message;
}

// A signer keeps one keyed object for request after request, and copies of it.
TEST (HmacSha1, OneKeyedObjectDigestsMessageAfterMessage)
{
    for (const auto& known : knownDigests)
    {
        HmacSha1 mac (known.key);
        const std::string messages[] = {known.message, "another message", known.message, {}, known.message};

        for (const auto& message : messages)
        {
            unsigned char digest[HmacSha1::digestSize];
            size_t written = 0;
            ASSERT_TRUE (mac.compute (message, digest, sizeof (digest), written));
            EXPECT_EQ (hexOf (digest, written), hexDigestOf (known.key, message)) << known.message;
        }

        auto copy = mac;
        HmacSha1 assigned ("another key");
        assigned = copy;
        unsigned char digest[HmacSha1::digestSize];
        size_t written = 0;
        ASSERT_TRUE (assigned.compute (known.message, digest, sizeof (digest), written));
        EXPECT_EQ (hexOf (digest, written), known.hexDigest) << known.message;
    }
}

TEST (HmacSha1, RefusesRoomTooSmallForTheDigest)
{
    unsigned char digest[HmacSha1::digestSize - 1];
    size_t written = 99;
    EXPECT_FALSE (HmacSha1::compute ("key", "message", digest, sizeof (digest), written));
    EXPECT_EQ (written, 0u);
}

// Every computation starts from one context the process prepares once.
TEST (HmacSha1, ThreadsComputingAtOnceEachGetTheirOwnDigest)
{
    std::vector<std::future<int>> workers;

    for (int thread = 0; thread < 4; ++thread)
        workers.push_back (std::async (std::launch::async,
                                       []
                                       {
                                           int wrong = 0;

                                           for (int round = 0; round < 500; ++round)
                                           {
                                               const auto& known = knownDigests[static_cast<size_t> (round) %
                                                                                knownDigests.size()];
                                               wrong += hexDigestOf (known.key, known.message) != known.hexDigest;
                                           }

                                           return wrong;
                                       }));

    for (auto& worker : workers)
        EXPECT_EQ (worker.get(), 0);
}
} // namespace
