#pragma once

#include "data/LibraryData.h"
#include "file/CompressedEntryCache.h"
#include "file/FileWriter.h"

namespace xTV200_file
{
/** Writes a library file (".tvlib"): the favourites, then programs 0-299.

    With knownStreams, entries whose bytes it holds are not compressed again,
    and the cache then holds this file's streams; the file is the same byte
    for byte as without it.
*/
class LibraryFileWriter final : public file::FileWriter
{
public:
    explicit LibraryFileWriter (const xTV200_data::LibraryData& libraryToWrite,
                                file::CompressedEntryCache* knownStreams = nullptr)
        : library (libraryToWrite)
        , streams (knownStreams)
    {
    }

    int write (const juce::File& file) override;

private:
    const xTV200_data::LibraryData& library;
    file::CompressedEntryCache* const streams;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryFileWriter)
};
} // namespace xTV200_file
