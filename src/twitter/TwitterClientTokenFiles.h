#pragma once

#include <juce_core/juce_core.h>

namespace twitter
{
class TwitterClientSecretWriter;

/** The two files that keep the access token between runs: its key in
    "TwitterTokenKey.txt" and its secret in "TwitterTokenSecret.txt".

    The pair is stored both or neither. Each file is replaced atomically and
    only its owner may read it (the writer sees to both). Both carry the same
    fresh stamp behind the token's zero byte, and a pair whose stamps differ
    is no token at all, so a process killed between the two writes leaves
    nothing that reads as a token. A write of the second file that fails puts
    the first back as it was, so an ordinary failure leaves the previous pair.

    The tokens are secrets: nothing here prints or logs them.
*/
class TwitterClientTokenFiles final
{
public:
    static constexpr const char* keyFileName = "TwitterTokenKey.txt";
    static constexpr const char* secretFileName = "TwitterTokenSecret.txt";

    TwitterClientTokenFiles (const juce::File& folder, TwitterClientSecretWriter& writer);

    /** Both values of a pair written together; false, with both emptied,
        when either file is missing or unreadable or they do not belong
        together. */
    bool read (juce::String& key, juce::String& secret) const;

    /** Replaces the stored pair; false, with the previous pair in place,
        on failure. */
    bool write (const juce::String& key, const juce::String& secret);

    /** Deletes both files; false when either is still there. */
    bool remove();

    const juce::File& getKeyFile() const noexcept { return keyFile; }
    const juce::File& getSecretFile() const noexcept { return secretFile; }

private:
    void restoreKeyFile (bool existed, const juce::MemoryBlock& previousBytes);

    juce::File keyFile;
    juce::File secretFile;
    TwitterClientSecretWriter& writer;
};
} // namespace twitter
