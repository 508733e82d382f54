/*
 * Writes a zip archive in one pass from entries held in memory. writeToStream() checks that counts
 * and sizes fit the 16- and 32-bit fields, then has ZipEntryCompressor fill one compressed block
 * per entry. Next it writes each entry's local header and data, recording that entry's offset and
 * compressed size. The central directory is built from those recorded values, followed by the end
 * record. Only when all of that has been written does a given cache receive the deflated streams.
 */
#include "file/MemoryBasedZipBuilder.h"

#include "file/CompressedEntryCache.h"
#include "file/ZipEntryCompressor.h"
#include "file/ZipLayout.h"

namespace file
{
namespace
{
size_t getUtf8Size (const juce::String& text)
{
    return text.getNumBytesAsUTF8();
}

/** One record's fixed fields, little-endian, collected so that the record
    reaches the stream in one write rather than a dozen. */
class RecordBuffer final
{
public:
    // Values go low byte first: putUInt16 (0x0403) appends 0x03, then 0x04.
    void putUInt16 (juce::uint32 value) { put (value, 2); }
    void putUInt32 (juce::uint32 value) { put (value, 4); }

    void writeTo (juce::OutputStream& target) const { target.write (bytes, size); }

private:
    void put (juce::uint32 value, size_t numBytes)
    {
        jassert (size + numBytes <= sizeof (bytes));

        for (size_t i = 0; i < numBytes; ++i)
            bytes[size++] = static_cast<juce::uint8> (value >> (8 * i));
    }

    // Sized for the central header, the largest of the three records built here.
    juce::uint8 bytes[ZipLayout::centralHeaderSize] {};
    size_t size = 0;
};

void writeName (juce::OutputStream& target, const juce::String& name)
{
    // Writes the name with no terminator; its byte count matches the length field, because both
    // use getUtf8Size().
    target.write (name.toRawUTF8(), getUtf8Size (name));
}

void putCommonHeaderFields (RecordBuffer& record, const MemoryBasedZipBuilder::DataEntry& entry)
{
    // The general-purpose flags stay 0 although names are written as UTF-8.
    record.putUInt16 (ZipLayout::versionNeeded);
    record.putUInt16 (0);
    // Matches DataEntry's rule: a level above 0 deflates, anything else is stored.
    record.putUInt16 (entry.compressionLevel > 0 ? ZipLayout::methodDeflate : ZipLayout::methodStored);
    record.putUInt16 (ZipLayout::fixedTime);
    record.putUInt16 (ZipLayout::fixedDate);
    record.putUInt32 (entry.checksum);
    record.putUInt32 (entry.compressedSize);
    record.putUInt32 (static_cast<juce::uint32> (entry.data.getSize()));
    record.putUInt16 (static_cast<juce::uint32> (getUtf8Size (entry.storedPathName)));
    // The extra field length is 0, so the name is followed directly by the data or, in the
    // directory, by the next header.
    record.putUInt16 (0);
}

bool fitsIn32Bits (juce::int64 value)
{
    // Also rejects a negative position, which a stream may report when it cannot tell where it is.
    return value >= 0 && static_cast<juce::uint64> (value) <= ZipLayout::maxFieldValue32;
}
} // namespace

void MemoryBasedZipBuilder::addEntry (const juce::String& name, const juce::MemoryBlock& data,
                                      int compressionLevel, const juce::String& storedPathName)
{
    // Copy-constructed: assigning an empty juce::MemoryBlock passes null to memcpy.
    entries.push_back (
        {name, data, compressionLevel, storedPathName.isNotEmpty() ? storedPathName : name, 0, 0, 0, {}});
}

void MemoryBasedZipBuilder::addDeferredEntry (const juce::String& name, DataMaker makeData,
                                              int compressionLevel, const juce::String& storedPathName)
{
    // The entry's data starts empty; makeData supplies it while the archive is written.
    addEntry (name, {}, compressionLevel, storedPathName);
    entries.back().makeData = std::move (makeData);
}

bool MemoryBasedZipBuilder::writeToStream (juce::OutputStream& target, CompressedEntryCache* knownStreams)
{
    if (! entriesFitTheLayout())
        return false;

    // compressed[i] belongs to entries[i] throughout.
    std::vector<juce::MemoryBlock> compressed (entries.size());

    if (! ZipEntryCompressor (entries, knownStreams).compressAll (compressed))
        return false;

    // Offsets count from here, so the archive may follow other bytes already in the stream.
    const auto archiveStart = target.getPosition();

    for (size_t i = 0; i < entries.size(); ++i)
    {
        auto& entry = entries[i];
        const auto& data = compressed[i];
        const auto headerStart = target.getPosition() - archiveStart;

        // Checked before the narrowing casts below, so no offset or size is silently cut down.
        if (! fitsIn32Bits (headerStart) || ! fitsIn32Bits (static_cast<juce::int64> (data.getSize())))
            return false;

        entry.compressedSize = static_cast<juce::uint32> (data.getSize());
        entry.headerStart = static_cast<juce::uint32> (headerStart);

        writeLocalHeader (target, entry);
        target.write (data.getData(), data.getSize());
    }

    const auto directoryStart = target.getPosition();

    for (const auto& entry : entries)
        writeCentralHeader (target, entry);

    const auto directoryEnd = target.getPosition();
    // Both values are relative to the archive start, like the header offsets.
    const auto directoryOffset = directoryStart - archiveStart;
    const auto directorySize = directoryEnd - directoryStart;

    if (! fitsIn32Bits (directoryOffset) || ! fitsIn32Bits (directorySize))
        return false;

    writeEndRecord (target, getNumEntries(), static_cast<juce::uint32> (directorySize),
                    static_cast<juce::uint32> (directoryOffset));

    // The cache changes only after the whole archive has been written, so an early return above
    // leaves it as it was.
    if (knownStreams != nullptr)
        rememberStreams (compressed, *knownStreams);

    return true;
}

void MemoryBasedZipBuilder::rememberStreams (std::vector<juce::MemoryBlock>& compressed,
                                             CompressedEntryCache& knownStreams) const
{
    std::vector<CompressedEntryCache::Stream> streams;
    streams.reserve (entries.size());

    // The entries keep their bytes, which their records still describe.
    for (size_t i = 0; i < entries.size(); ++i)
        if (const auto& entry = entries[i]; entry.compressionLevel > 0)
            streams.push_back (
                {entry.compressionLevel, entry.checksum, entry.data, std::move (compressed[i])});

    knownStreams.replaceWith (std::move (streams));
}

bool MemoryBasedZipBuilder::entriesFitTheLayout() const
{
    // The entry count goes into 16-bit fields of the end record.
    if (entries.size() > ZipLayout::maxFieldValue16)
        return false;

    for (const auto& entry : entries)
        if (getUtf8Size (entry.storedPathName) > ZipLayout::maxFieldValue16 ||
            entry.data.getSize() > ZipLayout::maxFieldValue32)
            return false;

    return true;
}

void MemoryBasedZipBuilder::writeLocalHeader (juce::OutputStream& target, const DataEntry& entry)
{
    RecordBuffer record;
    record.putUInt32 (ZipLayout::localHeaderSignature);
    putCommonHeaderFields (record, entry);
    record.writeTo (target);
    writeName (target, entry.storedPathName);
}

void MemoryBasedZipBuilder::writeCentralHeader (juce::OutputStream& target, const DataEntry& entry)
{
    RecordBuffer record;
    record.putUInt32 (ZipLayout::centralHeaderSignature);
    record.putUInt16 (ZipLayout::versionMadeBy);
    putCommonHeaderFields (record, entry);
    record.putUInt16 (0); // comment length
    record.putUInt16 (0); // disk number start
    record.putUInt16 (0); // internal attributes
    record.putUInt32 (0); // external attributes
    // The offset of this entry's local header, set while its data was written.
    record.putUInt32 (entry.headerStart);
    record.writeTo (target);
    writeName (target, entry.storedPathName);
}

void MemoryBasedZipBuilder::writeEndRecord (juce::OutputStream& target, int numEntries,
                                            juce::uint32 directorySize, juce::uint32 directoryOffset)
{
    RecordBuffer record;
    record.putUInt32 (ZipLayout::endRecordSignature);
    record.putUInt16 (0); // this disk
    record.putUInt16 (0); // disk where the directory starts
    // One disk only, so the entries on this disk and the total are the same count.
    record.putUInt16 (static_cast<juce::uint32> (numEntries));
    record.putUInt16 (static_cast<juce::uint32> (numEntries));
    record.putUInt32 (directorySize);
    record.putUInt32 (directoryOffset);
    record.putUInt16 (0); // comment length
    record.writeTo (target);
}
} // namespace file
