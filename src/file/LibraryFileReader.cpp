/*
 * Reads a library file through ZipLibraryFileReader into a fresh LibraryData, then copies it into
 * the target only after every check has passed. When a cache was given, it is afterwards refilled
 * with the reader's compressed streams.
 */
#include "file/LibraryFileReader.h"

#include "file/FileResultCodes.h"
#include "file/ZipLibraryFileReader.h"
#include "file/ZipLibraryFileWriter.h"

namespace xTV200_file
{
int LibraryFileReader::read (const juce::File& file)
{
    ZipLibraryFileReader reader (file);

    // Keeping the streams is requested before read(), so the reader holds on to them while it
    // reads.
    if (streams != nullptr)
        reader.keepCompressedStreams();

    if (const auto code = reader.read(); code != file::ReadResult::noError)
        return code;

    if (reader.getFavorites().empty())
        return file::ReadResult::favoriteDataMissing;

    auto result = std::make_unique<xTV200_data::LibraryData>();
    result->getFavorites() = reader.getFavorites().front().favorites;

    const auto& programs = reader.getPrograms();
    const auto count =
        std::min (programs.size(), static_cast<size_t> (xTV200_data::LibraryData::numPrograms));

    for (size_t index = 0; index < count; ++index)
        result->getProgram (static_cast<int> (index)) = programs[index].program;

    library.copyFrom (*result);

    // The streams become those a save at the writer's level may reuse.
    if (streams != nullptr)
        streams->replaceWith (reader.takeCompressedStreams (ZipLibraryFileWriter::compressionLevel));

    return file::ReadResult::noError;
}
} // namespace xTV200_file
