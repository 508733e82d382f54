#pragma once

#include "twitter/TwitterClientSecretWriter.h"

namespace application
{
/** Writes the Twitter client's secret files through file::AtomicFileReplacer,
    readable by their owner alone from the moment they exist. */
class OwnerOnlyFileWriter final : public twitter::TwitterClientSecretWriter
{
public:
    bool writeSecretFile (const juce::File& target, const juce::MemoryBlock& bytes) override;
};
} // namespace application
