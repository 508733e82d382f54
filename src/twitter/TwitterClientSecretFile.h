#pragma once

#include <juce_core/juce_core.h>

namespace twitter
{
/** The layout of a file that holds one secret of the client: the secret's
    UTF-8 bytes, one zero byte, then an optional stamp that ties files written
    together (see TwitterClientTokenFiles). Readers take the text up to the
    first zero byte as the secret.
*/
class TwitterClientSecretFile final
{
public:
    TwitterClientSecretFile() = delete;

    /** No secret file comes near this; longer files are not read. */
    static constexpr juce::int64 maximumFileSize = 64 * 1024;

    static juce::MemoryBlock encode (const juce::String& secret, const juce::String& stamp = {});

    /** Reads the file; false when it is missing, unreadable, too large or
        not UTF-8, with secret and stamp emptied. */
    static bool read (const juce::File& file, juce::String& secret, juce::String& stamp);
};
} // namespace twitter
