#include "app/OwnerOnlyFileWriter.h"

#include "file/AtomicFileReplacer.h"
#include "file/FileResultCodes.h"

namespace application
{
bool OwnerOnlyFileWriter::writeSecretFile (const juce::File& target, const juce::MemoryBlock& bytes)
{
    using file::AtomicFileReplacer;
    return AtomicFileReplacer::write (target, bytes, AtomicFileReplacer::Access::ownerOnly) ==
           file::WriteResult::noError;
}
} // namespace application
