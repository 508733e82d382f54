#include "file/ZipEntryCompressor.h"

#include "file/CompressedEntryCache.h"
#include "file/RawDeflater.h"
#include "file/ZipCrc32.h"
#include "file/ZipLayout.h"

#include <new>
#include <system_error>
#include <thread>

namespace file
{
ZipEntryCompressor::ZipEntryCompressor (std::vector<DataEntry>& entriesToCompress,
                                        const CompressedEntryCache* knownStreams)
    : entries (entriesToCompress)
    , streams (knownStreams)
{
    order.reserve (entries.size());

    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].makeData == nullptr)
            order.push_back (i);

    firstDeferredTaken = order.size();

    for (auto i = entries.size(); i-- > 0;)
        if (entries[i].makeData != nullptr)
            order.push_back (i);
}

bool ZipEntryCompressor::compressAll (std::vector<juce::MemoryBlock>& results)
{
    std::atomic<size_t> nextTaken { 0 };

    if (! hasWorkForTwoThreads())
        return makeDeferredData() && compressTakenEntries (nextTaken, results, nullptr);

    // Both threads take the next entry not yet taken, which balances them
    // however the sizes are spread. Each entry is written by one thread into
    // its own result, and its bytes do not depend on which thread made them.
    juce::WaitableEvent deferredDataMade;
    bool helperDone = false;
    std::thread helper;

    try
    {
        helper = std::thread (
            [&]
            {
                const bool made = makeDeferredData();
                deferredDataMade.signal();
                helperDone = compressTakenEntries (nextTaken, results, nullptr) && made;
            });
    }
    catch (const std::system_error&)
    {
        return makeDeferredData() && compressTakenEntries (nextTaken, results, nullptr);
    }

    const bool done = compressTakenEntries (nextTaken, results, &deferredDataMade);
    helper.join();
    return done && helperDone;
}

bool ZipEntryCompressor::hasWorkForTwoThreads() const
{
    // Work is counted in bytes to deflate. Each entry costs about as much
    // again as a few hundred bytes (its checksum, its code trees, its
    // buffer), which dominates the small entries of a library. Below the
    // minimum a second thread costs more than it saves.
    constexpr size_t workPerEntry = 256;
    constexpr size_t minWorkForTwoThreads = 64 * 1024;

    size_t work = 0;
    size_t numKnown = 0;
    size_t numKnownHeld = 0;

    for (const auto& entry : entries)
    {
        if (entry.makeData != nullptr)
            continue;

        ++numKnown;

        if (isHeld (entry))
            ++numKnownHeld;
        else
            work += entry.data.getSize() + workPerEntry;
    }

    // Deferred entries are not made yet: they are taken to need compressing
    // in the same share as the entries made from the start. After an open or
    // a save, an edit leaves nearly all of them held, and one thread is
    // quicker than handing the few over to a second.
    const auto numDeferred = entries.size() - numKnown;
    const auto numKnownMissing = numKnown - numKnownHeld;
    work += numKnown > 0 ? numDeferred * workPerEntry * numKnownMissing / numKnown : numDeferred * workPerEntry;

    return work >= minWorkForTwoThreads;
}

bool ZipEntryCompressor::isHeld (const DataEntry& entry) const
{
    if (streams == nullptr || entry.compressionLevel <= 0)
        return false;

    const auto* data = entry.data.getData();
    const auto size = entry.data.getSize();
    return streams->find (entry.compressionLevel, ZipCrc32::update (0, data, size), data, size) != nullptr;
}

bool ZipEntryCompressor::makeDeferredData()
{
    for (auto& entry : entries)
    {
        if (entry.makeData == nullptr)
            continue;

        try
        {
            entry.data = entry.makeData();
        }
        catch (const std::bad_alloc&)
        {
            return false; // the archive is refused, as when the compressor runs out of memory
        }

        entry.makeData = nullptr;

        if (entry.data.getSize() > ZipLayout::maxFieldValue32)
            return false;
    }

    return true;
}

bool ZipEntryCompressor::compressTakenEntries (std::atomic<size_t>& nextTaken,
                                               std::vector<juce::MemoryBlock>& results,
                                               juce::WaitableEvent* deferredDataMade)
{
    RawDeflater deflater;
    bool allDone = true;

    for (auto taken = nextTaken++; taken < order.size(); taken = nextTaken++)
    {
        if (taken >= firstDeferredTaken && deferredDataMade != nullptr)
        {
            deferredDataMade->wait();
            deferredDataMade = nullptr;
        }

        const auto i = order[taken];
        juce::MemoryOutputStream buffer (results[i], false);
        allDone = compressEntry (entries[i], deflater, buffer) && allDone;
    }

    return allDone;
}

bool ZipEntryCompressor::compressEntry (DataEntry& entry, RawDeflater& deflater,
                                        juce::MemoryOutputStream& buffer) const
{
    const auto* data = entry.data.getData();
    const auto size = entry.data.getSize();
    entry.checksum = ZipCrc32::update (0, data, size);

    if (entry.compressionLevel <= 0)
        return buffer.write (data, size);

    // Only looked up here: the cache is not filled while entries are compressed.
    if (streams != nullptr)
        if (const auto* known = streams->find (entry.compressionLevel, entry.checksum, data, size))
            return buffer.write (known->getData(), known->getSize());

    // An empty entry still gets its final block.
    return deflater.compress (data, size, entry.compressionLevel, buffer);
}
} // namespace file
