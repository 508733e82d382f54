#include "twitter/TwitterClientSecretFile.h"

#include "base/StrictUtf8.h"

#include <algorithm>

namespace twitter
{
juce::MemoryBlock TwitterClientSecretFile::encode (const juce::String& secret, const juce::String& stamp)
{
    juce::MemoryBlock bytes;
    const auto secretUtf8 = secret.toUTF8();
    bytes.append (secretUtf8.getAddress(), secretUtf8.sizeInBytes()); // with its zero byte
    bytes.append (stamp.toRawUTF8(), stamp.getNumBytesAsUTF8());
    return bytes;
}

bool TwitterClientSecretFile::read (const juce::File& file, juce::String& secret, juce::String& stamp)
{
    secret.clear();
    stamp.clear();

    if (! file.existsAsFile() || file.getSize() > maximumFileSize)
        return false;

    juce::MemoryBlock bytes;

    if (! file.loadFileAsData (bytes) || bytes.getSize() > static_cast<size_t> (maximumFileSize))
        return false;

    const auto* data = static_cast<const char*> (bytes.getData());
    const auto size = bytes.getSize();
    size_t end = 0;

    while (end < size && data[end] != 0)
        ++end;

    const auto stampStart = std::min (end + 1, size);

    if (! StrictUtf8::isValid (data, end) || ! StrictUtf8::isValid (data + stampStart, size - stampStart))
        return false;

    secret = juce::String::fromUTF8 (data, static_cast<int> (end));
    stamp = juce::String::fromUTF8 (data + stampStart, static_cast<int> (size - stampStart));
    return true;
}
} // namespace twitter
