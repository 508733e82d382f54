#include "twitter/TwitterClientSecretFile.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
using twitter::TwitterClientSecretFile;

juce::MemoryBlock bytesOf (const char* data, size_t size)
{
    return juce::MemoryBlock (data, size);
}

TEST (TwitterClientSecretFile, SecretAndStampReadBack)
{
    const test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("secret.txt");

    for (const auto& [secret, stamp] : {std::pair<const char*, const char*>{"s3cret", "stamp-1"},
                                        {"s3cret", ""},
                                        {"", "stamp-only"},
                                        {"\xe3\x81\x82 non-ASCII", "x"}})
    {
        SCOPED_TRACE (stamp);
        const auto encoded = TwitterClientSecretFile::encode (juce::String::fromUTF8 (secret), stamp);
        ASSERT_TRUE (file.replaceWithData (encoded.getData(), encoded.getSize()));

        juce::String readSecret, readStamp;
        ASSERT_TRUE (TwitterClientSecretFile::read (file, readSecret, readStamp));
        EXPECT_EQ (readSecret, juce::String::fromUTF8 (secret));
        EXPECT_EQ (readStamp, stamp);
    }
}

TEST (TwitterClientSecretFile, HostileFilesAreReadSafelyOrRefused)
{
    const test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("secret.txt");

    struct Case
    {
        const char* name;
        juce::MemoryBlock bytes;
        bool readable;
        const char* secret;
    };

    const Case cases[] = {
        {"empty", {}, true, ""},
        {"no zero byte", bytesOf ("abc", 3), true, "abc"},
        {"only a zero byte", bytesOf ("\0", 1), true, ""},
        {"bad UTF-8 in the secret", bytesOf ("\xc0\xaf\0s", 4), false, ""},
        {"bad UTF-8 in the stamp", bytesOf ("ok\0\xff", 4), false, ""},
        {"too large",
         juce::MemoryBlock (static_cast<size_t> (TwitterClientSecretFile::maximumFileSize) + 1, true), false,
         ""},
    };

    for (const auto& entry : cases)
    {
        SCOPED_TRACE (entry.name);
        ASSERT_TRUE (file.deleteFile());

        // replaceWithData() deletes the file for no bytes; an empty file is wanted.
        ASSERT_TRUE (entry.bytes.isEmpty()
                         ? file.create().wasOk()
                         : file.replaceWithData (entry.bytes.getData(), entry.bytes.getSize()));

        juce::String secret ("left over"), stamp ("left over");
        EXPECT_EQ (TwitterClientSecretFile::read (file, secret, stamp), entry.readable);
        EXPECT_EQ (secret, entry.secret);

        if (! entry.readable)
        {
            EXPECT_TRUE (stamp.isEmpty());
        }
    }

    juce::String secret, stamp;
    EXPECT_FALSE (TwitterClientSecretFile::read (folder.getChildFile ("missing.txt"), secret, stamp));
    EXPECT_FALSE (TwitterClientSecretFile::read (folder.get(), secret, stamp));
}
} // namespace
