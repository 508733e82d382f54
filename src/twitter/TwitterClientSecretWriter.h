#pragma once

#include <juce_core/juce_core.h>

namespace twitter
{
/** Writes the files that hold the client's secrets. The application
    implements it with its atomic file writer; the client only says what
    goes where.
*/
class TwitterClientSecretWriter
{
public:
    virtual ~TwitterClientSecretWriter() = default;

    /** Replaces target's whole content by bytes in one step, the new file
        readable and writable by its owner alone from the moment it exists;
        false, with target as it was, on any failure. */
    virtual bool writeSecretFile (const juce::File& target, const juce::MemoryBlock& bytes) = 0;
};
} // namespace twitter
