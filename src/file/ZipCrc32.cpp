#include "file/ZipCrc32.h"

#include <libdeflate.h>

namespace file
{
juce::uint32 ZipCrc32::update (juce::uint32 checksum, const void* data, size_t numBytes) noexcept
{
    return libdeflate_crc32 (checksum, data, numBytes);
}
} // namespace file
