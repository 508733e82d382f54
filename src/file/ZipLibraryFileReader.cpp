#include "file/ZipLibraryFileReader.h"

#include "base/BoundedXmlReader.h"
#include "data/xml/FavoriteDataXmlReaderWriter.h"
#include "data/xml/PlainXmlCursor.h"
#include "data/xml/PresetInformationXmlReaderWriter.h"
#include "data/xml/ProgramInformationXmlReaderWriter.h"
#include "data/xml/XmlDocumentText.h"
#include "file/FileResultCodes.h"

namespace xTV200_file
{
using xTV200_data::ProgramInformationXmlReaderWriter;
using xTV200_data::XmlDocumentText;
namespace ReadResult = file::ReadResult;

namespace
{
juce::String childText (const juce::XmlElement& parent, const char* name)
{
    const auto* child = XmlDocumentText::findChild (parent, name);
    return child != nullptr ? child->getAllSubText() : juce::String();
}
} // namespace

ZipLibraryFileReader::ZipLibraryFileReader (const juce::File& zipFile)
    : archive (std::make_unique<file::MemoryBasedZipUncompressor> (zipFile))
{
}

ZipLibraryFileReader::ZipLibraryFileReader (std::unique_ptr<juce::InputSource> source)
    : archive (std::make_unique<file::MemoryBasedZipUncompressor> (std::move (source)))
{
}

ZipLibraryFileReader::~ZipLibraryFileReader() = default;

int ZipLibraryFileReader::read()
{
    if (! archive->wasOpened())
        return ReadResult::openFile;

    if (archive->getNumEntries() == 0 || archive->uncompressAll().failed())
        return ReadResult::failedToUncompressZipFile;

    for (auto step : {&ZipLibraryFileReader::readTableOfContents, &ZipLibraryFileReader::readFavorites,
                      &ZipLibraryFileReader::readPresetInformations, &ZipLibraryFileReader::readPrograms})
        if (const auto code = (this->*step)(); code != ReadResult::noError)
            return code;

    return ReadResult::noError;
}

std::unique_ptr<juce::XmlElement> ZipLibraryFileReader::parseEntry (const juce::String& entryName) const
{
    // A missing entry reads as empty text, which holds no document.
    const auto* bytes = archive->findEntryData (entryName);
    return bytes != nullptr ? parse (*bytes) : nullptr;
}

std::unique_ptr<juce::XmlElement> ZipLibraryFileReader::parse (const juce::MemoryBlock& bytes)
{
    return BoundedXmlReader::parse (XmlDocumentText::decodeUtf8 (bytes.getData(), bytes.getSize()));
}

bool ZipLibraryFileReader::readPlainTableOfContents (const juce::MemoryBlock& bytes, int& code)
{
    // The table as this program writes it; the lists are filled only once
    // all of it has been read that way.
    xTV200_data::PlainXmlCursor cursor (bytes.getData(), bytes.getSize());
    std::vector<FavoriteFileInformation> favoriteItems;
    std::vector<ProgramFileInformation> programItems;
    std::vector<PresetInformationFileInformation> presetItems;
    juce::String product, name, binaryName;

    if (! (cursor.skipDeclaration() && cursor.skip ("<VeskMSLibrarian_Data>\r\n  <Product>") &&
           cursor.readText (product) && cursor.skip ("</Product>\r\n  <Contents NumFavoriteData=\"") &&
           cursor.skipDigits() && cursor.skip ("\" NumProgramData=\"") && cursor.skipDigits() &&
           cursor.skip ("\" NumPresetInformation=\"") && cursor.skipDigits() && cursor.skip ("\">")))
        return false;

    while (! cursor.skip ("\r\n  </Contents>\r\n</VeskMSLibrarian_Data>\r\n"))
    {
        if (cursor.skip ("\r\n    <ProgramData>\r\n      <Information>"))
        {
            if (! (cursor.readText (name) && cursor.skip ("</Information>\r\n      <ProgramBinary>") &&
                   cursor.readText (binaryName) && cursor.skip ("</ProgramBinary>\r\n    </ProgramData>")))
                return false;

            programItems.push_back ({name, binaryName, {}});
        }
        else if (cursor.skip ("\r\n    <FavoriteData>\r\n      <File>"))
        {
            if (! (cursor.readText (name) && cursor.skip ("</File>\r\n    </FavoriteData>")))
                return false;

            favoriteItems.push_back ({name, {}});
        }
        else if (cursor.skip ("\r\n    <PresetInformation>\r\n      <File>"))
        {
            if (! (cursor.readText (name) && cursor.skip ("</File>\r\n    </PresetInformation>")))
                return false;

            presetItems.push_back ({name, {}});
        }
        else
        {
            return false;
        }
    }

    if (! cursor.isAtEnd())
        return false;

    favorites = std::move (favoriteItems);
    programs = std::move (programItems);
    presetInformations = std::move (presetItems);
    code = product.contains (productText) ? ReadResult::noError : ReadResult::differentTargetDevice;
    return true;
}

int ZipLibraryFileReader::readTableOfContents()
{
    if (const auto* bytes = archive->findEntryData (tableOfContentsName))
        if (int code = ReadResult::noError; readPlainTableOfContents (*bytes, code))
            return code;

    const auto root = parseEntry (tableOfContentsName);

    if (root == nullptr)
        return ReadResult::failedToParseXmlDocument;

    if (! XmlDocumentText::hasName (*root, tableOfContentsRootName))
        return ReadResult::invalidXmlDocument;

    const auto* product = XmlDocumentText::findChild (*root, "Product");

    if (product == nullptr)
        return ReadResult::invalidXmlDocument;

    if (! product->getAllSubText().contains (productText))
        return ReadResult::differentTargetDevice;

    const auto* contents = XmlDocumentText::findChild (*root, "Contents");

    if (contents == nullptr)
        return ReadResult::invalidXmlDocument;

    collectItems (*contents);
    return ReadResult::noError;
}

void ZipLibraryFileReader::collectItems (const juce::XmlElement& contents)
{
    // Items without their inner elements, and elements of other names, are
    // skipped: later versions may list more than this one reads.
    for (const auto* item : contents.getChildIterator())
    {
        if (XmlDocumentText::hasName (*item, "FavoriteData"))
        {
            if (XmlDocumentText::findChild (*item, "File") != nullptr)
                favorites.push_back ({childText (*item, "File"), {}});
        }
        else if (XmlDocumentText::hasName (*item, "ProgramData"))
        {
            if (XmlDocumentText::findChild (*item, "Information") != nullptr &&
                XmlDocumentText::findChild (*item, "ProgramBinary") != nullptr)
                programs.push_back (
                    {childText (*item, "Information"), childText (*item, "ProgramBinary"), {}});
        }
        else if (XmlDocumentText::hasName (*item, "PresetInformation"))
        {
            if (XmlDocumentText::findChild (*item, "File") != nullptr)
                presetInformations.push_back ({childText (*item, "File"), {}});
        }
    }
}

int ZipLibraryFileReader::readFavorites()
{
    for (auto& item : favorites)
    {
        if (! archive->hasEntry (item.entryName))
            return ReadResult::favoriteDataMissing;

        const auto root = parseEntry (item.entryName);

        if (root == nullptr || ! xTV200_data::FavoriteDataXmlReaderWriter::readXml (*root, item.favorites))
            return ReadResult::failedToReadFavoriteData;
    }

    return ReadResult::noError;
}

int ZipLibraryFileReader::readPresetInformations()
{
    for (auto& item : presetInformations)
    {
        if (! archive->hasEntry (item.entryName))
            return ReadResult::presetInformationMissing;

        const auto root = parseEntry (item.entryName);

        if (root == nullptr ||
            ! xTV200_data::PresetInformationXmlReaderWriter::readXml (*root, item.information))
            return ReadResult::failedToReadPresetInformation;
    }

    return ReadResult::noError;
}

int ZipLibraryFileReader::readPrograms()
{
    constexpr auto numBytes = static_cast<size_t> (xTV200_data::ProgramData::numBytes);

    for (auto& item : programs)
    {
        const auto* binary = archive->findEntryData (item.binaryEntryName);
        const auto* document = archive->findEntryData (item.informationEntryName);

        if (binary == nullptr || document == nullptr)
            return ReadResult::programDataMissing;

        if (binary->getSize() < numBytes)
            return ReadResult::failedToReadProgramBinary;

        item.program.setBytes (binary->getData(), numBytes);
        auto& information = item.program.getInformation();

        // Documents in this program's own layout are read straight; any other
        // goes through the general parser.
        if (ProgramInformationXmlReaderWriter::readPlainDocument (document->getData(), document->getSize(),
                                                                  information))
            continue;

        const auto root = parse (*document);

        if (root == nullptr || ! ProgramInformationXmlReaderWriter::readXml (*root, information))
            return ReadResult::failedToReadProgramInformation;
    }

    return ReadResult::noError;
}
} // namespace xTV200_file
