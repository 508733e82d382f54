#include "file/MemoryBasedZipUncompressor.h"

#include "file/ZipCentralDirectoryReader.h"
#include "file/ZipCrc32.h"
#include "file/ZipLayout.h"

#include <libdeflate.h>

namespace file
{
/** Inflaters need no setting up between entries. Streams that begin with a
    block of fixed codes (as this program writes short text) get one of their
    own: it keeps the tables of those codes from one entry to the next, which
    an inflater switching between kinds of block builds again each time. */
struct MemoryBasedZipUncompressor::Inflaters
{
    using Pointer = std::unique_ptr<libdeflate_decompressor, decltype (&libdeflate_free_decompressor)>;

    Pointer fixedCodes{libdeflate_alloc_decompressor(), &libdeflate_free_decompressor};
    Pointer others{libdeflate_alloc_decompressor(), &libdeflate_free_decompressor};

    bool wereMade() const noexcept { return fixedCodes != nullptr && others != nullptr; }

    libdeflate_decompressor& forStream (const juce::MemoryBlock& stream) const noexcept
    {
        // The first block's type: bits 1 and 2 of the first byte, 1 for fixed codes.
        const auto first = stream.isEmpty() ? 0 : static_cast<const juce::uint8*> (stream.getData())[0];
        return ((first >> 1) & 3) == 1 ? *fixedCodes : *others;
    }
};

//==============================================================================
MemoryBasedZipUncompressor::ZipInputStream::ZipInputStream (juce::InputStream& archive,
                                                            const EntryRecord& record)
    : entry (record)
    , input (archive)
{
    readLocalHeader();
}

void MemoryBasedZipUncompressor::ZipInputStream::readLocalHeader()
{
    juce::uint8 header[ZipLayout::localHeaderSize];

    if (! input.setPosition (entry.headerOffset) ||
        input.read (header, ZipLayout::localHeaderSize) != ZipLayout::localHeaderSize ||
        juce::ByteOrder::littleEndianInt (header) != ZipLayout::localHeaderSignature)
        return;

    const auto size = ZipLayout::localHeaderSize + juce::ByteOrder::littleEndianShort (header + 26) +
                      juce::ByteOrder::littleEndianShort (header + 28);
    const auto dataEnd = static_cast<juce::int64> (entry.headerOffset) + size + entry.compressedSize;

    if (dataEnd <= entry.regionEnd)
        headerSize = size;
}

juce::int64 MemoryBasedZipUncompressor::ZipInputStream::getTotalLength()
{
    return entry.compressedSize;
}

bool MemoryBasedZipUncompressor::ZipInputStream::isExhausted()
{
    return ! hasValidHeader() || position >= entry.compressedSize;
}

int MemoryBasedZipUncompressor::ZipInputStream::read (void* destBuffer, int maxBytesToRead)
{
    const auto remaining = static_cast<juce::int64> (entry.compressedSize) - position;

    if (! hasValidHeader() || remaining <= 0 || maxBytesToRead <= 0)
        return 0;

    const auto numToRead =
        static_cast<int> (juce::jmin (static_cast<juce::int64> (maxBytesToRead), remaining));

    if (! input.setPosition (entry.headerOffset + headerSize + position))
        return 0;

    const auto numRead = input.read (destBuffer, numToRead);

    if (numRead > 0)
        position += numRead;

    return juce::jmax (0, numRead);
}

juce::int64 MemoryBasedZipUncompressor::ZipInputStream::getPosition()
{
    return position;
}

bool MemoryBasedZipUncompressor::ZipInputStream::setPosition (juce::int64 newPosition)
{
    position = juce::jlimit (static_cast<juce::int64> (0), static_cast<juce::int64> (entry.compressedSize),
                             newPosition);
    return true;
}

//==============================================================================
MemoryBasedZipUncompressor::MemoryBasedZipUncompressor (const juce::File& zipFile)
    // A folder opens for reading on Linux, but is no file: it has no source.
    : MemoryBasedZipUncompressor (zipFile.existsAsFile() ? std::make_unique<juce::FileInputSource> (zipFile)
                                                         : nullptr)
{
}

MemoryBasedZipUncompressor::MemoryBasedZipUncompressor (std::unique_ptr<juce::InputSource> archiveSource)
    : source (std::move (archiveSource))
{
    readCentralDirectory();
}

MemoryBasedZipUncompressor::~MemoryBasedZipUncompressor() = default;

void MemoryBasedZipUncompressor::readCentralDirectory()
{
    if (source == nullptr)
        return;

    // The stream is closed again at once; uncompressAll() opens its own.
    std::unique_ptr<juce::InputStream> archive (source->createInputStream());

    if (archive == nullptr)
        return;

    opened = true;
    const auto result = ZipCentralDirectoryReader::read (*archive, entries);

    if (result.failed())
        directoryError = result.getErrorMessage();
}

const MemoryBasedZipUncompressor::EntryRecord*
MemoryBasedZipUncompressor::getEntryRecord (int index) const noexcept
{
    return juce::isPositiveAndBelow (index, getNumEntries()) ? &entries[static_cast<size_t> (index)]
                                                             : nullptr;
}

juce::Result MemoryBasedZipUncompressor::uncompressAll()
{
    const juce::ScopedLock scopedLock (lock);

    if (directoryError.isNotEmpty())
        return juce::Result::fail (directoryError);

    // The claimed sizes bound what is inflated, since no entry may inflate to
    // more than it claims.
    juce::uint64 totalSize = 0;

    for (const auto& entry : entries)
        totalSize += entry.uncompressedSize;

    if (totalSize > maxTotalSize)
        return juce::Result::fail ("The zip archive is too large to uncompress");

    // Opening the archive once for all entries, not once per entry, spares
    // hundreds of system calls on a library file.
    std::unique_ptr<juce::InputStream> archive (source != nullptr ? source->createInputStream() : nullptr);

    if (archive == nullptr)
        return entries.empty() ? juce::Result::ok()
                               : juce::Result::fail ("Failed to open the zip file for reading");

    // Entries lie one after another, so a buffer turns the many small reads
    // into a few large ones.
    constexpr int bufferSize = 64 * 1024;
    juce::BufferedInputStream bufferedArchive (archive.release(), bufferSize, true);

    Inflaters inflaters;

    if (! inflaters.wereMade())
        return juce::Result::fail ("Out of memory");

    for (const auto& entry : entries)
    {
        juce::MemoryBlock stored, bytes;
        const auto result = uncompressEntry (bufferedArchive, inflaters, entry, stored, bytes);

        if (result.failed())
            return result;

        const auto [kept, added] = entryData.emplace (entry.name, std::move (bytes));

        if (added && keepsStreams && entry.compressed)
            streams.push_back ({&kept->second, {0, entry.checksum, {}, std::move (stored)}});
    }

    uncompressed = true;
    return juce::Result::ok();
}

std::vector<CompressedEntryCache::Stream> MemoryBasedZipUncompressor::takeCompressedStreams (int level)
{
    const juce::ScopedLock scopedLock (lock);
    std::vector<CompressedEntryCache::Stream> taken;

    if (! uncompressed)
        return taken;

    taken.reserve (streams.size());

    for (auto& [bytes, stream] : streams)
    {
        stream.level = level;
        stream.data = std::move (*bytes);
        taken.push_back (std::move (stream));
    }

    streams.clear();
    return taken;
}

juce::Result MemoryBasedZipUncompressor::checkEntryCanBeRead (const EntryRecord& entry) const
{
    if (entry.name.endsWithChar ('/'))
        return juce::Result::fail ("Folder entry is not supported: " + entry.name);

    if ((entry.flags & ZipLayout::encryptedFlag) != 0)
        return juce::Result::fail ("Encrypted entry is not supported: " + entry.name);

    if (entry.method != ZipLayout::methodStored && entry.method != ZipLayout::methodDeflate)
        return juce::Result::fail ("Compression method is not supported: " + entry.name);

    if (entry.uncompressedSize > maxEntrySize)
        return juce::Result::fail ("Entry is too large: " + entry.name);

    if (! entry.compressed && entry.compressedSize != entry.uncompressedSize)
        return juce::Result::fail ("Damaged entry: " + entry.name);

    return juce::Result::ok();
}

juce::Result MemoryBasedZipUncompressor::uncompressEntry (juce::InputStream& archive, Inflaters& inflaters,
                                                          const EntryRecord& entry, juce::MemoryBlock& stored,
                                                          juce::MemoryBlock& result)
{
    auto check = checkEntryCanBeRead (entry);

    if (check.failed())
        return check;

    ZipInputStream zipStream (archive, entry);

    if (! zipStream.hasValidHeader())
        return juce::Result::fail ("Damaged local header: " + entry.name);

    // The header check keeps the claimed compressed size inside the archive.
    if (zipStream.readIntoMemoryBlock (stored) != static_cast<size_t> (entry.compressedSize))
        return juce::Result::fail ("Damaged entry: " + entry.name);

    if (! entry.compressed)
        result = std::move (stored);
    else if (const auto inflated = inflate (inflaters, stored, entry, result); inflated.failed())
        return inflated;

    if (ZipCrc32::of (result) != entry.checksum)
        return juce::Result::fail ("CRC-32 does not match: " + entry.name);

    return juce::Result::ok();
}

juce::Result MemoryBasedZipUncompressor::inflate (Inflaters& inflaters, const juce::MemoryBlock& stored,
                                                  const EntryRecord& entry, juce::MemoryBlock& result)
{
    // Deflate data grows at most about a thousandfold, so a claim beyond that
    // is false and is refused before its memory is taken.
    constexpr juce::uint64 maxDeflateRatio = 1032;

    if (entry.uncompressedSize > (stored.getSize() + 1) * maxDeflateRatio)
        return juce::Result::fail ("Entry size does not match: " + entry.name);

    // Inflating into exactly the claimed size stops an entry that would
    // inflate to more at the claim.
    result.setSize (entry.uncompressedSize);
    size_t numInflated = 0;
    const auto outcome =
        libdeflate_deflate_decompress (&inflaters.forStream (stored), stored.getData(), stored.getSize(),
                                       result.getData(), result.getSize(), &numInflated);

    if (outcome == LIBDEFLATE_BAD_DATA)
        return juce::Result::fail ("Damaged compressed data: " + entry.name);

    if (outcome != LIBDEFLATE_SUCCESS || numInflated != entry.uncompressedSize)
        return juce::Result::fail ("Entry size does not match: " + entry.name);

    return juce::Result::ok();
}

bool MemoryBasedZipUncompressor::hasEntry (const juce::String& name) const
{
    const juce::ScopedLock scopedLock (lock);
    return entryData.find (name) != entryData.end();
}

const juce::MemoryBlock* MemoryBasedZipUncompressor::findEntryData (const juce::String& name) const
{
    const juce::ScopedLock scopedLock (lock);
    const auto found = entryData.find (name);
    return found != entryData.end() ? &found->second : nullptr;
}

juce::MemoryBlock MemoryBasedZipUncompressor::getEntryData (const juce::String& name) const
{
    const juce::ScopedLock scopedLock (lock);
    const auto found = entryData.find (name);
    return found != entryData.end() ? found->second : juce::MemoryBlock();
}
} // namespace file
